#!/usr/bin/env bash
# Makes every sound of the game into assets/sounds/: the umpire's calls by speech synthesis
# (espeak-ng) and the effects and menu music by synthesis (sox). Every file is 16-bit mono WAV at
# 22050 Hz. The output is the same on every run, so regenerating changes no committed file.
#
#   tools/make_sounds.sh [output folder]
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$repo/assets/sounds}"

for tool in espeak-ng sox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is missing: apt-get install espeak-ng sox" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Resource path (what an audio source loads) -> what the file holds, and the sound players'
# names it serves (AudioName for the match, AudioNameUI for the menu). Each path is the file
# assets/sounds/<path>.wav.
declare -A describe=(
    [Umpire/Advantage]="umpire: \"Advantage\"|AudioName.Advatange"
    [Umpire/All]="umpire: \"All\"|AudioName.All"
    [Umpire/Deuce]="umpire: \"Deuce\"|AudioName.Deuce"
    [Umpire/DoubleFault]="umpire: \"Double fault\"|AudioName.Double"
    [Umpire/Fault]="umpire: \"Fault\"|AudioName.Fault"
    [Umpire/Out]="umpire: \"Out\"|AudioName.Out"
    [Umpire/Receiver]="umpire: \"Receiver\"|AudioName.Receiver"
    [Umpire/Love]="umpire: \"Love\"|AudioName.Scores0"
    [Umpire/Fifteen]="umpire: \"Fifteen\"|AudioName.Scores15"
    [Umpire/Thirty]="umpire: \"Thirty\"|AudioName.Scores30"
    [Umpire/Forty]="umpire: \"Forty\"|AudioName.Scores40"
    [Umpire/Server]="umpire: \"Server\"|AudioName.Server"
    [Effect/TennisLand]="the ball bouncing on the court|AudioName.TennisLand"
    [Effect/HitTennis]="a racket hitting the ball|AudioName.HitTennis"
    [Effect/HitOut]="the ball landing out|AudioName.HitOut"
    [Effect/TennisCrapNet]="the ball hitting the net|AudioName.TennisCrapNet"
    [Effect/Clamp]="the crowd applauding|AudioName.Clamp"
    [Effect/Surprise]="the crowd's surprised \"ooh\"|AudioName.Surprise"
    [Effect/LoseGame_1]="a game lost (falling horn)|AudioName.LoseGame_1"
    [Effect/LoseGame_2]="a game lost (falling chime)|AudioName.LoseGame_2"
    [Effect/WinGland]="the match won (fanfare)|AudioName.WinGland"
    [Effect/WinOneGame]="a game won (rising chime)|AudioName.WinOneGame"
    [Effect/ButtonPress]="a button pressed|AudioName.ButtonPress, AudioNameUI.ButtonPress"
    [Effect/BuyProps]="an item bought|AudioName.BuyProps, AudioNameUI.BuyProps"
    [Menu/MainMenu]="the menu music, 16 s, loops seamlessly|AudioNameUI.MainMenu"
    [Menu/MainMenu_Button]="a main-menu button pressed|AudioNameUI.MainMenu_Button (which plays nothing)"
    [Menu/BackButton]="the back button pressed|AudioNameUI.BackButton"
    [Menu/Coin]="coins received|AudioNameUI.Coin"
)

rate=22050
# -R: the same noise on every run; -D: no dither, which would add random bits; -G: lower the
# gain wherever an effect would clip (every file is normalised at the end anyway).
fx() { sox -R -D -G "$@"; }
# A synthesised mono piece: tone <file> "<length> <type> [<frequency>]" [effects...]. The tone
# starts 10 dB below full scale, leaving the effects room.
tone() {
    local file="$1" recipe="$2"
    shift 2
    # shellcheck disable=SC2086 # the recipe is a list of words
    sox -R -D -n -r "$rate" -c 1 -b 16 "$file" synth $recipe gain -10 "$@"
}
# The final file: 16-bit mono at the game's rate, peak-normalised to the given dBFS.
finish() {
    local from="$1" path="$2" peak="$3"
    mkdir -p "$(dirname "$out/$path.wav")"
    fx "$from" -r "$rate" -c 1 -b 16 -e signed-integer "$out/$path.wav" norm "$peak"
}
# Mixes weighted files into the first argument: mix <to> <weight> <file> [<weight> <file>...].
# The weights are scaled to sum to 1, so the mix cannot clip; shorter files end in silence.
mix() {
    local to="$1"
    shift
    local sum
    sum=$(printf '%s\n' "$@" | awk 'NR % 2 == 1 { s += $1 } END { print s }')
    local args=()
    while [ $# -gt 0 ]; do
        args+=(-v "$(awk "BEGIN { print $1 / $sum }")" "$2")
        shift 2
    done
    fx -m "${args[@]}" "$to"
}
# Places a file at an offset in seconds: at <to> <from> <seconds>
at() { fx "$2" "$1" pad "$3" 0; }

# --- The umpire ---------------------------------------------------------------------------------
# A measured British male voice, a little low and slow, trimmed of silence, with a touch of
# room so that it sounds called across a court.
say() {
    local path="$1" words="$2"
    espeak-ng -v en-gb-x-rp+m3 -s 135 -p 38 -a 120 -w "$work/say.wav" "$words"
    fx "$work/say.wav" "$work/said.wav" highpass 90 \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
        pad 0.02 0.12 reverb 18 50 40 100 0 0
    if awk "BEGIN { exit !($(soxi -D "$work/said.wav") > 1.45) }"; then
        fx "$work/said.wav" "$work/cut.wav" fade t 0 1.45 0.1
        mv "$work/cut.wav" "$work/said.wav"
    fi
    finish "$work/said.wav" "$path" -1
}
say Umpire/Advantage "Advantage"
say Umpire/All "All"
say Umpire/Deuce "Deuce"
say Umpire/DoubleFault "Double fault"
say Umpire/Fault "Fault"
say Umpire/Out "Out!"
say Umpire/Receiver "Receiver"
say Umpire/Love "Love"
say Umpire/Fifteen "Fifteen"
say Umpire/Thirty "Thirty"
say Umpire/Forty "Forty"
say Umpire/Server "Server"

# --- Ball and court -----------------------------------------------------------------------------
# Bounce: a dull falling thump with a short scuff of noise.
tone "$work/a.wav" "0.14 sine 210-80" fade q 0.002 0.14 0.12
tone "$work/b.wav" "0.05 brownnoise" lowpass 1800 fade q 0.001 0.05 0.045
mix "$work/m.wav" 1 "$work/a.wav" 0.5 "$work/b.wav"
finish "$work/m.wav" Effect/TennisLand -2

# Racket: a hollow "pock" from the strings and a bright crack of noise.
tone "$work/a.wav" "0.11 sine 820-480" fade q 0.001 0.11 0.1
tone "$work/b.wav" "0.11 triangle 1300-700" fade q 0.001 0.06 0.055
tone "$work/c.wav" "0.03 whitenoise" highpass 2500 fade q 0.0005 0.03 0.028
mix "$work/m.wav" 1 "$work/a.wav" 0.35 "$work/b.wav" 0.6 "$work/c.wav"
finish "$work/m.wav" Effect/HitTennis -1

# Out: the ball's thud, then a low two-note buzz from the line.
tone "$work/a.wav" "0.12 sine 160-70" fade q 0.002 0.12 0.1
tone "$work/b.wav" "0.16 square 392" lowpass 1400 fade q 0.01 0.16 0.04
tone "$work/c.wav" "0.26 square 311.1" lowpass 1200 fade q 0.01 0.26 0.12
fx "$work/b.wav" "$work/c.wav" "$work/bc.wav"
at "$work/bc2.wav" "$work/bc.wav" 0.1
mix "$work/m.wav" 1 "$work/a.wav" 0.45 "$work/bc2.wav"
finish "$work/m.wav" Effect/HitOut -2

# Net: a soft thump into the cord and the rustle of the mesh.
tone "$work/a.wav" "0.18 sine 120-60" fade q 0.003 0.18 0.15
tone "$work/b.wav" "0.45 pinknoise" bandpass 900 600 tremolo 28 60 fade q 0.01 0.45 0.38
mix "$work/m.wav" 1 "$work/a.wav" 0.7 "$work/b.wav"
finish "$work/m.wav" Effect/TennisCrapNet -2

# --- The crowd ----------------------------------------------------------------------------------
# Applause: a few hundred single claps at seeded random moments over a murmur, rising and
# dying away.
RANDOM=1701
tone "$work/clap0.wav" "0.025 whitenoise" bandpass 1400 1000 fade q 0.0005 0.025 0.022
tone "$work/clap1.wav" "0.03 whitenoise" bandpass 1900 1200 fade q 0.0005 0.03 0.027
tone "$work/clap2.wav" "0.02 whitenoise" bandpass 1100 800 fade q 0.0005 0.02 0.018
layers=()
for layer in 0 1 2 3 4 5 6 7; do
    # One clapper per layer: claps every 0.2-0.3 s with a little jitter, starting at random.
    t=$(( RANDOM % 300 ))
    pieces=()
    prev=0
    while [ "$t" -lt 2600 ]; do
        gap=$(( t - prev ))
        pieces+=("|sox -R -D $work/clap$(( RANDOM % 3 )).wav -p pad $(printf '0.%03d' "$gap") 0")
        prev=$(( t + 25 ))
        t=$(( t + 200 + RANDOM % 110 ))
    done
    fx "${pieces[@]}" "$work/layer$layer.wav"
    layers+=(1 "$work/layer$layer.wav")
done
tone "$work/murmur.wav" "2.9 pinknoise" bandpass 700 900
mix "$work/claps.wav" "${layers[@]}" 0.15 "$work/murmur.wav"
fx "$work/claps.wav" "$work/m.wav" trim 0 2.8 reverb 30 50 60 fade t 0.25 2.8 0.9
finish "$work/m.wav" Effect/Clamp -2

# Surprise: a chorus of "ooh" voices, each rising and falling, shaped towards an "oo" vowel.
voices=()
i=0
for base in 150 176 196 220 247 262 294 330; do
    tone "$work/ooh$i.wav" "1.3 triangle $base" \
        bend "0.0$(( 5 + i % 3 )),$(( 250 + 30 * (i % 4) )),0.35" 0.1,-400,0.6 \
        tremolo "$(( 5 + i ))" 8 lowpass 750 lowpass 750
    voices+=(1 "$work/ooh$i.wav")
    i=$(( i + 1 ))
done
tone "$work/breath.wav" "1.3 pinknoise" bandpass 500 400
mix "$work/m.wav" "${voices[@]}" 0.33 "$work/breath.wav"
fx "$work/m.wav" "$work/m2.wav" reverb 40 50 70 fade q 0.25 1.3 0.6
finish "$work/m2.wav" Effect/Surprise -2

# --- Results ------------------------------------------------------------------------------------
# Notes by semitones from A4 (sox's %n); each note fades out inside its own length.
note() {
    local file="$1" kind="$2" pitch="$3" length="$4" decay="${5:-0.6}"
    tone "$file" "$length $kind %$pitch" fade q 0.005 "$length" "$(awk "BEGIN { print $length * $decay }")"
}
# Joins notes one after another.
seq_notes() {
    local to="$1"
    shift
    fx "$@" "$to"
}

# A falling horn: G, F#, F, then a long E with a wobble.
note "$work/n1.wav" sawtooth -2 0.28
note "$work/n2.wav" sawtooth -3 0.28
note "$work/n3.wav" sawtooth -4 0.28
tone "$work/n4.wav" "0.9 sawtooth %-5" tremolo 6 30 fade q 0.01 0.9 0.5
seq_notes "$work/m.wav" "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/n4.wav"
fx "$work/m.wav" "$work/m2.wav" lowpass 1600 reverb 20
finish "$work/m2.wav" Effect/LoseGame_1 -3

# A falling minor chime.
note "$work/n1.wav" pluck 7 0.22 0.9
note "$work/n2.wav" pluck 3 0.22 0.9
note "$work/n3.wav" pluck 0 0.22 0.9
note "$work/n4.wav" pluck -5 0.7 0.9
seq_notes "$work/m.wav" "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/n4.wav"
fx "$work/m.wav" "$work/m2.wav" reverb 30
finish "$work/m2.wav" Effect/LoseGame_2 -3

# A fanfare: C E G, a held high C chord.
note "$work/n1.wav" square 3 0.16 0.5
note "$work/n2.wav" square 7 0.16 0.5
note "$work/n3.wav" square 10 0.16 0.5
tone "$work/c1.wav" "1.1 square %15" fade q 0.01 1.1 0.6
tone "$work/c2.wav" "1.1 square %10" fade q 0.01 1.1 0.6
tone "$work/c3.wav" "1.1 square %7" fade q 0.01 1.1 0.6
mix "$work/chord.wav" 0.4 "$work/c1.wav" 0.3 "$work/c2.wav" 0.3 "$work/c3.wav"
seq_notes "$work/m.wav" "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/chord.wav"
fx "$work/m.wav" "$work/m2.wav" lowpass 2500 reverb 35
finish "$work/m2.wav" Effect/WinGland -2

# A short rising chime.
note "$work/n1.wav" pluck 10 0.12 0.9
note "$work/n2.wav" pluck 14 0.12 0.9
note "$work/n3.wav" pluck 17 0.45 0.9
seq_notes "$work/m.wav" "$work/n1.wav" "$work/n2.wav" "$work/n3.wav"
fx "$work/m.wav" "$work/m2.wav" reverb 25
finish "$work/m2.wav" Effect/WinOneGame -2

# --- Buttons and the shop -----------------------------------------------------------------------
tone "$work/m.wav" "0.06 sine 1250" fade q 0.002 0.06 0.05
finish "$work/m.wav" Effect/ButtonPress -6

note "$work/n1.wav" sine 15 0.05 0.8
note "$work/n2.wav" sine 22 0.07 0.8
seq_notes "$work/m.wav" "$work/n1.wav" "$work/n2.wav"
finish "$work/m.wav" Menu/MainMenu_Button -6

tone "$work/m.wav" "0.09 sine 950-600" fade q 0.002 0.09 0.07
finish "$work/m.wav" Menu/BackButton -6

# A till: a bell's two bright tones over a rattle of coins.
tone "$work/a.wav" "0.5 sine %27" fade q 0.002 0.5 0.45
tone "$work/b.wav" "0.5 sine %34" fade q 0.002 0.5 0.45
tone "$work/c.wav" "0.12 whitenoise" highpass 4000 tremolo 45 90 fade q 0.002 0.12 0.1
mix "$work/m.wav" 0.5 "$work/a.wav" 0.3 "$work/b.wav" 0.35 "$work/c.wav"
finish "$work/m.wav" Effect/BuyProps -3

# A coin: B5 then a ringing E6.
note "$work/n1.wav" square 14 0.08 0.3
note "$work/n2.wav" square 19 0.38 0.85
seq_notes "$work/m.wav" "$work/n1.wav" "$work/n2.wav"
fx "$work/m.wav" "$work/m2.wav" lowpass 5000
finish "$work/m2.wav" Menu/Coin -5

# --- Menu music ---------------------------------------------------------------------------------
# Eight chords of 2 s (C G Am F, then C G F G): a soft pad, a bass note and a plucked arpeggio
# of eighth notes. Every note dies away inside its own slot, so the end meets the start without
# a seam.
chords=("-9 -5 -2" "-2 2 5" "0 3 7" "-4 0 3" "-9 -5 -2" "-2 2 5" "-4 0 3" "-2 2 5")
bars=()
bar=0
for chord in "${chords[@]}"; do
    read -r root third fifth <<<"$chord"
    pad=()
    for p in $root $third $fifth; do
        tone "$work/pad$p.wav" "2 triangle %$(( p - 12 ))" fade h 0.3 2 0.5
        pad+=(0.22 "$work/pad$p.wav")
    done
    tone "$work/bass.wav" "2 sine %$(( root - 24 ))" fade q 0.02 2 0.8
    # The pattern rises for the first half of the tune and falls back in the second.
    if [ "$bar" -lt 4 ]; then
        pattern=("$root" "$third" "$fifth" $(( root + 12 )) "$fifth" "$third" $(( root + 12 )) "$fifth")
    else
        pattern=($(( root + 12 )) "$fifth" "$third" "$fifth" $(( third + 12 )) "$fifth" "$third" "$fifth")
    fi
    steps=()
    for p in "${pattern[@]}"; do
        tone "$work/step$p.wav" "0.25 pluck %$p" fade q 0.003 0.25 0.2
        steps+=("$work/step$p.wav")
    done
    fx "${steps[@]}" "$work/arp.wav"
    mix "$work/bar$bar.wav" "${pad[@]}" 0.35 "$work/bass.wav" 0.45 "$work/arp.wav"
    bars+=("$work/bar$bar.wav")
    bar=$(( bar + 1 ))
done
fx "${bars[@]}" "$work/music.wav" trim 0 16
finish "$work/music.wav" Menu/MainMenu -4

# --- The list beside the files ------------------------------------------------------------------
{
    echo "# Sounds"
    echo
    echo "Made by tools/make_sounds.sh; regenerate rather than edit. Each resource path names the"
    echo "file \`<path>.wav\` in this folder (16-bit mono WAV, 22050 Hz)."
    echo
    echo "| resource path | sound | played for |"
    echo "|---|---|---|"
    for path in $(printf '%s\n' "${!describe[@]}" | sort); do
        [ -f "$out/$path.wav" ] || { echo "missing $path.wav" >&2; exit 1; }
        entry="${describe[$path]}"
        echo "| \`$path\` | ${entry%%|*} | ${entry#*|} |"
    done
} >"$out/README.md"

total=$(du -cb "$out"/*/*.wav | tail -1 | cut -f1)
echo "Made ${#describe[@]} sounds in $out ($(( total / 1024 )) KiB)"
