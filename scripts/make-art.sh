#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick: the two tab pictures that ship
# in Res/Image, the window art compiled in from src/app/art and the desktop
# icons in packaging/icons. The window's background and the panels' border
# are painted by the window itself (src/app/FormMain.cpp), not pictures.
# Debian packages: imagemagick, fonts-dejavu-core.
# Run from the repository root; every run rewrites the same files byte for byte.
set -euo pipefail

img=Res/Image
art=src/app/art
icons=packaging/icons
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

[ -d Res ] && [ -d src/app ] || { echo "run from the repository root" >&2; exit 1; }
command -v convert >/dev/null || { echo "missing convert (apt-get install imagemagick)" >&2; exit 1; }
[ -f "$font" ] || { echo "missing $font (apt-get install fonts-dejavu-core)" >&2; exit 1; }
mkdir -p "$img" "$art" "$icons"

# Palette: light blues that sit well on the window colour rgb(251,253,251).
window='rgb(251,253,251)'
frame='#9dbfdf'        # thin frames of tabs (and of the panel border the window paints)
tab_top='#f7fbff'
tab_bottom='#d9e9f8'
green='#3fae49'        # selected-tab marker

# No timestamps or tool comments in the files, so reruns give identical bytes.
png_opts=(-depth 8 -strip -define png:exclude-chunks=date,time)
# 4:4:4 sampling and high quality keep the 1 px frame free of colour bleed.
jpg_opts=(-strip -quality 97 -sampling-factor 1x1 -interlace none)

# --- Tabs, 120 x 40 ---------------------------------------------------------
# Captions are drawn on the right by the program, so the body stays a plain
# gradient; one lighter line under the top edge gives a little depth.
tab_base() {
  convert -size 120x40 "gradient:${tab_top}-${tab_bottom}" \
    -fill none -stroke '#ffffff' -strokewidth 1 -draw 'line 1,1 118,1' \
    -stroke "$frame" -draw 'rectangle 0,0 119,39' \
    "$@"
}
tab_base "${jpg_opts[@]}" "$img/Tab_Normal.jpg"
tab_base -stroke none -fill "$green" -draw 'rectangle 1,1 5,38' \
  "${jpg_opts[@]}" "$img/Tab_Down.jpg"

# --- Icon: a calculator whose display shows a speaker with sound waves --------
# Drawn once at 256 px; the 64 px icon is a downscale, which anti-aliases it.
# A sound wave is a filled band between two arcs: this ImageMagick closes open
# stroked paths, which would turn each wave into a "D".
wave() {  # centre x, centre y, radius -> polygon spanning -50..50 degrees, 6 px thick
  awk -v cx="$1" -v cy="$2" -v r="$3" 'BEGIN {
    pi = atan2(0, -1); s = "polygon"
    for (a = -50; a <= 50; a += 5) s = s sprintf(" %.2f,%.2f", cx + (r + 3) * cos(a * pi / 180), cy + (r + 3) * sin(a * pi / 180))
    for (a = 50; a >= -50; a -= 5) s = s sprintf(" %.2f,%.2f", cx + (r - 3) * cos(a * pi / 180), cy + (r - 3) * sin(a * pi / 180))
    print s }'
}
keys=()
for row in 0 1 2; do
  for col in 0 1 2 3; do
    x0=$((64 + col * 34)); y0=$((120 + row * 36))
    x1=$((x0 + 26));       y1=$((y0 + 28))
    colour='#ffffff'
    [ "$col" -eq 3 ] && colour='#f59a3b'   # operator column
    keys+=(-fill "$colour" -draw "roundrectangle $x0,$y0 $x1,$y1 5,5")
  done
done
convert -size 256x256 xc:none \
  -stroke '#1d4f8c' -strokewidth 6 -fill '#3a7bc8' \
  -draw 'roundrectangle 42,14 214,242 26,26' \
  -stroke none -fill '#5b95d8' -draw 'roundrectangle 50,22 206,60 18,18' \
  -stroke '#1d4f8c' -strokewidth 4 -fill '#e6f6dc' \
  -draw 'roundrectangle 60,36 196,104 10,10' \
  -stroke none -fill '#1d4f8c' \
  -draw 'rectangle 97,60 111,80' \
  -draw 'polygon 111,60 129,44 129,96 111,80' \
  -draw "$(wave 129 70 14)" -draw "$(wave 129 70 26)" -draw "$(wave 129 70 38)" \
  -stroke '#1d4f8c' -strokewidth 2 "${keys[@]}" \
  "${png_opts[@]}" "PNG32:$art/icon-256.png"
convert "$art/icon-256.png" -filter Lanczos -resize 64x64 \
  "${png_opts[@]}" "PNG32:$art/icon.png"

# --- Desktop icons in the hicolor sizes; 64 and 256 are the two above -----------
for size in 16 22 24 32 48 128; do
  convert "$art/icon-256.png" -filter Lanczos -resize "${size}x${size}" \
    "${png_opts[@]}" "PNG32:$icons/$size.png"
done

# --- Fallback banner, 695 x 59 ------------------------------------------------
# Shown in the advertising strip when no browser can be made: a soft wash,
# a few pale circles, the icon and the program name.
convert -size 59x695 'gradient:#ffffff-#e3effa' -rotate -90 \
  -fill '#eef5fc' -stroke none \
  -draw 'circle 560,30 560,-10' -draw 'circle 640,48 640,18' \
  -fill '#f4f9fe' -draw 'circle 470,8 470,-22' \
  \( "$art/icon-256.png" -filter Lanczos -resize 44x44 \) \
  -geometry +14+7 -composite \
  -font "$font" -pointsize 26 -fill '#2a62a8' -annotate +68+39 'Tessaro' \
  "${jpg_opts[@]}" "$art/banner.jpg"

for f in "$img/Tab_Normal.jpg" "$img/Tab_Down.jpg" "$art/icon.png" "$art/icon-256.png" "$art/banner.jpg" \
         "$icons"/*.png; do
  printf '%-28s %s  %6d bytes\n' "$f" "$(identify -format '%wx%h' "$f")" "$(stat -c %s "$f")"
done
