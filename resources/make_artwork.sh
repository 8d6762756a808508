#!/bin/sh
# Makes the program's pictures with ImageMagick: the window and tray icon, the splash picture and
# the splash status line's background. Run from anywhere; writes beside this script.
set -eu
cd "$(dirname "$0")"
font=$(fc-match -f '%{file}' 'DejaVu Sans:bold' 2>/dev/null || true)
fontArgs=""
if [ -n "$font" ]; then fontArgs="-font $font"; fi

# 32 x 32, 256 colours, one image: a blue book with a gold "V".
convert -size 32x32 xc:none \
  -fill '#1d4e89' -draw 'roundrectangle 3,2 28,29 4,4' \
  -fill '#f4f1e8' -draw 'rectangle 7,5 25,26' \
  -fill '#1d4e89' -draw 'rectangle 7,5 9,26' \
  -stroke '#d4a017' -strokewidth 3 -fill none -draw 'polyline 12,9 17,23 22,9' \
  -strip -colors 256 PNG8:window_icon.png

# 512 x 384 JPEG: the title over a night-blue gradient with a few shapes of our own.
# shellcheck disable=SC2086
convert -size 512x384 gradient:'#0b2545-#13315c' \
  -fill '#8da9c4' -draw 'circle 455,75 490,75' \
  -fill '#134074' -draw 'polygon 0,384 160,250 300,384' \
  -fill '#1b4f8a' -draw 'polygon 180,384 360,230 512,384' \
  -stroke '#eef4ed' -strokewidth 2 -fill none -draw 'rectangle 40,60 380,205' \
  -stroke none -fill '#eef4ed' $fontArgs -pointsize 64 -annotate +60+150 'Velmora' \
  -fill '#8da9c4' -pointsize 18 -annotate +64+185 'Windows API reference' \
  -strip -sampling-factor 4:2:0 -quality 85 splash.jpg

# 226 x 28 24-bit BMP without alpha: a soft bar the loading status is written over.
convert -size 226x28 gradient:'#dfe7f0-#b7c6d8' \
  -stroke '#13315c' -fill none -draw 'rectangle 0,0 225,27' \
  -strip -type TrueColor -alpha off BMP3:status_line.bmp
