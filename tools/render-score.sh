#!/usr/bin/env bash
# Renders one score to Ogg Vorbis: ABC → MIDI (abc2midi) → audio (fluidsynth) → Ogg (ffmpeg), evenly loud.
#
#   render-score.sh SCORE MIDI OGG SOUNDFONT LEAD_IN LOUDNESS
#
# LEAD_IN is the seconds of silence put before the first note. LOUDNESS is "lufs:-16" for songs (their
# integrated loudness, with true peaks kept under -1.5 dB) or "peak:-6" for short effect sounds, too short
# to measure a loudness. The MIDI file is kept, since levels are made from it.
set -euo pipefail

score=$1 midi=$2 ogg=$3 soundfont=$4 lead_in=$5 loudness=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$score: $*" >&2; exit 1; }

# abc2midi exits 0 whatever it finds, so its messages decide; they are reworded as file:line:column.
# A status other than 0 means that it crashed.
status=0
abc2midi "$score" -o "$work/score.mid" >"$work/abc.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/abc.log" >&2; fail "abc2midi stopped with status $status"; }
if grep -q -E '^(Error|Warning)' "$work/abc.log"; then
    grep -E '^(Error|Warning)' "$work/abc.log" | sed -E \
        -e "s#^(Error|Warning) in line-char ([0-9]+)-([0-9]+) : (.*)#$score:\2:\3: \1: \4#" \
        -e "s#^(Error|Warning) in line ([0-9]+) : (.*)#$score:\2: \1: \3#" \
        -e "/^$(printf '%s' "$score" | sed 's#[.[\*^$/]#\\&#g'):/!s#^#$score: #" >&2
    exit 1
fi
[ -s "$work/score.mid" ] || fail "abc2midi wrote no MIDI file"

# fluidsynth exits 0 on most errors as well.
fluidsynth -n -i -q -O float -r 44100 -g 0.4 -F "$work/raw.wav" "$soundfont" "$work/score.mid" \
    >"$work/synth.log" 2>&1 || { cat "$work/synth.log" >&2; fail "fluidsynth failed"; }
if grep -q -i -E 'error|not a soundfont|no midi file' "$work/synth.log"; then
    cat "$work/synth.log" >&2
    fail "fluidsynth could not render the MIDI file"
fi
[ -s "$work/raw.wav" ] || fail "fluidsynth wrote no audio"

# Measures "input_i" (integrated loudness, LUFS) and "input_tp" (true peak, dB) of a file.
measure() {
    ffmpeg -hide_banner -nostats -i "$1" -af loudnorm=print_format=json -f null - 2>&1 |
        sed -n -E "s/^[[:space:]]*\"$2\" : \"(-?[0-9.inf]+)\",?/\1/p"
}
peak=$(measure "$work/raw.wav" input_tp)
[[ $peak =~ ^-?[0-9.]+$ ]] || fail "the rendered audio is silent"
case $loudness in
    lufs:*)
        level=$(measure "$work/raw.wav" input_i)
        [[ $level =~ ^-?[0-9.]+$ ]] || fail "the rendered audio has no measurable loudness"
        gain=$(awk -v target="${loudness#lufs:}" -v level="$level" -v peak="$peak" \
            'BEGIN { g = target - level; if (peak + g > -1.5) g = -1.5 - peak; printf "%.2f", g }') ;;
    peak:*)
        gain=$(awk -v target="${loudness#peak:}" -v peak="$peak" 'BEGIN { printf "%.2f", target - peak }') ;;
    *) fail "LOUDNESS must be lufs:N or peak:N, not $loudness" ;;
esac

delay=$(awk -v s="$lead_in" 'BEGIN { printf "%d", s * 1000 }')
filters="volume=${gain}dB"
# An effect sound ends where it fades under hearing, not where the synthesiser's last voice stops.
case $loudness in
    peak:*) filters="$filters,areverse,silenceremove=start_periods=1:start_threshold=-50dB,afade=t=in:d=0.08,areverse" ;;
esac
[ "$delay" -gt 0 ] && filters="adelay=${delay}:all=1,$filters"
ffmpeg -hide_banner -v error -y -i "$work/raw.wav" -af "$filters" -ar 44100 -c:a libvorbis -q:a 5 "$work/out.ogg"

# Lossy coding can raise peaks a little; the headroom above must absorb it.
final=$(measure "$work/out.ogg" input_tp)
awk -v p="$final" 'BEGIN { exit !(p < -0.1) }' || fail "the encoded audio peaks at $final dB and would clip"

mkdir -p "$(dirname "$midi")" "$(dirname "$ogg")"
mv "$work/score.mid" "$midi"
mv "$work/out.ogg" "$ogg"
