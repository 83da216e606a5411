#!/bin/sh
# Builds the fuzzers and runs each for SECONDS (60), JOBS (4) at a time; names given as arguments run
# alone. Corpora grow in build/fuzz/corpus/<name>, seeded from the game's own texts and from
# fuzz/cases/<name>, the inputs that once found something; a new find lands in build/fuzz/finds/<name>
# and belongs in fuzz/cases/<name> once it is mended.
set -eu
cd "$(dirname "$0")/.."
seconds=${SECONDS_EACH:-${1:-60}}
[ $# -gt 0 ] && shift
jobs=${JOBS:-4}
targets=${*:-saves levels tables packages filelists replies videosite}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

out=build/fuzz
seed() { # seed NAME PREFIX-BYTE FILE...
    name=$1 prefix=$2
    shift 2
    for file in "$@"; do
        [ -f "$file" ] || continue
        { printf "\\$(printf %o "$prefix")"; cat "$file"; } >"$out/corpus/$name/seed-$prefix-$(basename "$file")"
    done
}
for name in $targets; do
    mkdir -p "$out/corpus/$name" "$out/finds/$name"
    [ -d "fuzz/cases/$name" ] && cp fuzz/cases/"$name"/* "$out/corpus/$name/" 2>/dev/null || true
done
i=0
for table in levelconfig playrewardconfig playgiftconfig shopconfig adsrewardconfig dailyrewardconfig \
    gamealbumconfig gamesongconfig purchaselevelconfig localisitionconfig spinbonusconfig; do
    [ -d "$out/corpus/tables" ] && seed tables $i "assets/configs/$table.txt"
    i=$((i + 1))
done
corpus() { [ -d "$out/corpus/$1" ]; }
# Packages and the level texts inside them; and the asset list's lines.
if corpus packages; then
    for file in build/assets/StreamingAssets/configs/*; do cp "$file" "$out/corpus/packages/config-$(basename "$file")"; done
fi
if corpus levels && command -v unzip >/dev/null; then
    for file in build/assets/StreamingAssets/levels/*; do
        unzip -p "$file" '*.json' >"$out/corpus/levels/level-$(basename "$file")" 2>/dev/null || true
    done
fi
corpus filelists && printf '%s\n' '["configs/shopconfig","0123456789abcdef0123456789abcdef",344,1]' \
    '["levels/","",0,0]' >"$out/corpus/filelists/seed-list" &&
    printf '{"Version": "1.0.3"}' >"$out/corpus/filelists/seed-version"
# The replies: a catalogue, its configuration, a region.
if corpus replies; then
    printf '\000[{"ID":1,"VideoID":"abc","Title":"t","bHot":true,"ViewCount":"12"}]' >"$out/corpus/replies/seed-0"
    printf '\001{"hotsong":["a"],"youtube":[],"news":["b","c"],"hard":null}' >"$out/corpus/replies/seed-1"
    printf '\002{"countryCode":"VN","status":"success"}' >"$out/corpus/replies/seed-2"
fi
corpus videosite && sed -n '/R"html(/,/)html"/p' tests/video/TrendingPage.h | sed '1s/.*R"html(//;$d' \
    >"$out/corpus/videosite/seed-page"
# Saves, as the game writes them: whole files, and their records sealed by the entry.
if corpus saves && [ -x build/release/drive ]; then
    storage=$(mktemp -d)
    echo "until HomeTab" | QUENVAR_DATA_DIR=$storage QUENVAR_WINDOW=180x320 build/release/drive >/dev/null 2>&1 || true
    i=0
    for record in data libraryData youtubeData; do
        file=$storage/$record.dat
        if [ -f "$file" ]; then
            { printf "\\$(printf %o $i)"; cat "$file"; } >"$out/corpus/saves/seed-file-$record"
            { printf "\\$(printf %o $((i + 128)))"; tail -c +21 "$file"; } >"$out/corpus/saves/seed-record-$record"
        fi
        i=$((i + 1))
    done
    rm -rf "$storage"
fi

pids=""
running=0
for name in $targets; do
    (
        "$out/fuzz-$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
            -artifact_prefix="$out/finds/$name/" -print_final_stats=1 "$out/corpus/$name" \
            >"$out/$name.log" 2>&1 && echo "$name: no find" ||
            echo "$name: FOUND something, see $out/$name.log and $out/finds/$name"
        grep -E "stat::number_of_executed_units|stat::peak_rss" "$out/$name.log" | sed "s/^/$name: /"
    ) &
    pids="$pids $!"
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
done
wait
