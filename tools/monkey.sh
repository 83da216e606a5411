#!/bin/sh
# Runs the driver's monkey: ACTIONS (100000) random actions in all, shared by JOBS (4) games at once, each
# with its own seed and storage, half of them in the 1 GB menu shape, all with a folder of device songs
# and a loopback peer for every server address. PRESET (asan) picks the build. Prints each game's
# answers and a summary; exits with 1 when anything was found.
set -eu
cd "$(dirname "$0")/.."
preset=${PRESET:-asan}
actions=${ACTIONS:-100000}
jobs=${JOBS:-4}
chunk=${CHUNK:-5000}
cmake --build --preset "$preset" --target drive >/dev/null

# What each game answered and logged stays in OUT (build/monkey) for a look afterwards.
out=${OUT:-build/monkey}
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill $peer 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/music/sub" "$work/peer"
tone="sine=frequency=441:sample_rate=44100"
ffmpeg -v error -nostdin -f lavfi -i "$tone:duration=20" -c:a libmp3lame -metadata title=Dawn "$work/music/Dawn.mp3"
ffmpeg -v error -nostdin -f lavfi -i "$tone:duration=2" -c:a libmp3lame "$work/music/sub/short tune.mp3"
head -c 5000 "$work/music/Dawn.mp3" >"$work/music/truncated.mp3"
cp "$work/music/sub/short tune.mp3" "$work/music/$(printf 'caf\351.mp3')"
printf '{"countryCode":"VN"}' >"$work/peer/json"
port=$((20000 + $$ % 20000))
python3 -m http.server --bind 127.0.0.1 --directory "$work/peer" "$port" >/dev/null 2>&1 &
peer=$!
url=http://127.0.0.1:$port

started=$(date +%s)
each=$((actions / jobs))
pids=""
for job in $(seq 1 "$jobs"); do
    memory=""
    [ $((job % 2)) -eq 0 ] && memory=1024
    (
        {
            echo "until HomeTab"
            done=0
            while [ "$done" -lt "$each" ]; do
                echo "monkey $chunk $((job * 100000 + done / chunk))"
                done=$((done + chunk))
            done
        } | env QUENVAR_DATA_DIR="$work/storage$job" QUENVAR_MUSIC_DIR="$work/music" QUENVAR_WINDOW=72x128 \
            QUENVAR_MEMORY_MB="$memory" QUENVAR_NOW=1800000000 QUENVAR_SEED="$job" LP_NUM_THREADS=1 \
            QUENVAR_API_URL="$url" QUENVAR_WEB_APP_URL="$url" QUENVAR_VIDEO_SITE_URL="$url" \
            QUENVAR_VIDEO_API_URL="$url" QUENVAR_SUGGEST_URL="$url" QUENVAR_REGION_URL="$url" \
            build/"$preset"/drive >"$out/answers$job" 2>"$out/log$job"
        echo "exit $?" >>"$out/answers$job"
    ) &
    pids="$pids $!"
done
for pid in $pids; do
    wait "$pid" || echo "wait for $pid ended with $?"
done
seconds=$(($(date +%s) - started))

found=0
for job in $(seq 1 "$jobs"); do
    echo "game $job:"
    cat "$out/answers$job"
    grep -q '"ok":false' "$out/answers$job" && found=1
    grep -q "ERROR: AddressSanitizer\|runtime error" "$out/log$job" && found=1 && grep -A30 "ERROR\|runtime error" "$out/log$job" | head -60
done
done=$(grep -ho '"actions":[0-9]*' "$out"/answers* | cut -d: -f2 | awk '{ s += $1 } END { print s + 0 }')
echo "$done actions in $seconds s; $([ $found = 0 ] && echo "nothing found" || echo "FOUND something")"
exit $found
