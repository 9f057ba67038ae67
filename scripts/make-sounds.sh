#!/usr/bin/env bash
# Records the key and action sounds, and the syllables that read numbers
# aloud, under Res/Sound with espeak-ng.
# Debian packages: espeak-ng (with espeak-ng-data), sox; scripts/install-deps.sh
# sounds installs them.
# Run from the repository root; every run rewrites the same files.
#
# The plain "cmn" voice reads Latin-looking syllables and even some Han
# characters through its English rules, so everything is spelled in pinyin
# with tone numbers for the "cmn-latn-pinyin" voice, and the phoneme dump is
# checked for any switch into English before a file is kept.
#
# Output format is fixed so the program can mix the clips itself:
# 16-bit signed PCM, mono, 22050 Hz, plain RIFF WAVE with a 44-byte header.
set -euo pipefail

out=Res/Sound
voice=cmn-latn-pinyin
speed=200      # words per minute; a bit quick so keys feel snappy
pitch=50
amp=120

[ -d Res ] || { echo "run from the repository root" >&2; exit 1; }
for tool in espeak-ng sox soxi; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh sounds" >&2; exit 1; }
done
mkdir -p "$out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# file name (without .wav) -> pinyin with tone numbers
# The keys of the numeric fields.
names=(0 1 2 3 4 5 6 7 8 9 点 退位 归零 清除)
pinyin=(ling2 yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3 dian3 "tui4 wei4" "gui1 ling2" "qing1 chu2")
# The panes' keys, and their reading toggle.
names+=(加 减 乘 除 等于 百分比 正负 倒数 平方 开方
  记忆清除 记忆读取 记忆存储 记忆加 记忆减 朗读开 朗读关)
pinyin+=(jia1 jian3 cheng2 chu2 "deng3 yu2" "bai3 fen1 bi3" "zheng4 fu4" "dao4 shu4" "ping2 fang1" "kai1 fang1"
  "ji4 yi4 qing1 chu2" "ji4 yi4 du2 qu3" "ji4 yi4 cun2 chu3" "ji4 yi4 jia1" "ji4 yi4 jian3" "lang3 du2 kai1" "lang3 du2 guan1")
# Numbers read aloud (the digits above, then places, sign and exponent), and
# the messages a pane shows in place of a result.
names+=(十 百 千 万 亿 负 的 次方 除数不能为零 无效输入 溢出)
pinyin+=(shi2 bai3 qian1 wan4 yi4 fu4 de5 "ci4 fang1" "chu2 shu4 bu4 neng2 wei2 ling2" "wu2 xiao4 shu1 ru4" "yi4 chu1")
# The accounting pane (财会计算): its own keys, the capital form read aloud
# (its digits and places sound as 零 to 九 and 十 百 千 above) and its messages.
names+=(00 税前 税后 成本 售价 利润率 总计 读大写 复制 元 角 分 整
  金额过大 请输入0至100的税率 售价不能为零 利润率须小于100%)
pinyin+=("ling2 ling2" "shui4 qian2" "shui4 hou4" "cheng2 ben3" "shou4 jia4" "li4 run4 lv4" "zong3 ji4"
  "du2 da4 xie3" "fu4 zhi4" yuan2 jiao3 fen1 zheng3
  "jin1 e2 guo4 da4" "qing3 shu1 ru4 ling2 zhi4 yi4 bai3 de5 shui4 lv4" "shou4 jia4 bu4 neng2 wei2 ling2"
  "li4 run4 lv4 xu1 xiao3 yu2 bai3 fen1 zhi1 yi4 bai3")
# The standard calculator pane (普通计算): its parentheses; its xʸ key plays
# 次方 above.
names+=(左括号 右括号)
pinyin+=("zuo3 kuo4 hao4" "you4 kuo4 hao4")
# The accounting pane's Δ% (增减率), 加成, the keys that check and correct
# the amounts of a calculation, and the tape's buttons.
names+=(增减率 加成 复核 上一项 下一项 更正 清除记录 保存记录 打印记录)
pinyin+=("zeng1 jian3 lv4" "jia1 cheng2" "fu4 he2" "shang4 yi2 xiang4" "xia4 yi2 xiang4" "geng1 zheng4"
  "qing1 chu2 ji4 lu4" "bao3 cun2 ji4 lu4" "da3 yin4 ji4 lu4")

for i in "${!names[@]}"; do
  name=${names[$i]}
  text=${pinyin[$i]}

  phon=$(espeak-ng -v "$voice" -q -x "$text")
  if [[ $phon == *"(en)"* ]]; then
    echo "espeak-ng switched to English for '$text': $phon" >&2
    exit 1
  fi

  espeak-ng -v "$voice" -s "$speed" -p "$pitch" -a "$amp" -w "$tmp/raw.wav" "$text"

  # Trim silence at both ends (the reverse trick handles the tail), leave a
  # few milliseconds of padding so the onset is not clipped, fade the edges
  # to avoid clicks and normalise so all clips play at the same loudness.
  # -R seeds everything fixed and -D skips dither: reruns give identical bytes.
  # Two passes: fade needs the trimmed length, which sox only knows afterwards.
  sox -R -D "$tmp/raw.wav" "$tmp/trim.wav" \
      silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse
  sox -R -D "$tmp/trim.wav" \
      -t wav -e signed-integer -b 16 -c 1 -r 22050 "$tmp/clip.wav" \
      fade t 0.004 0 0.012 pad 0.005 0.010 norm -1

  # sox writes a bare fmt+data header for this format; make sure of it, since
  # the program reads the samples from byte 44 on.
  size=$(stat -c %s "$tmp/clip.wav")
  datalen=$(od -An -tu4 -j40 -N4 "$tmp/clip.wav" | tr -d ' ')
  if [ "$(head -c 4 "$tmp/clip.wav")" != RIFF ] ||
     [ "$(dd if="$tmp/clip.wav" bs=1 skip=36 count=4 status=none)" != data ] ||
     [ $((size - 44)) -ne "$datalen" ]; then
    echo "unexpected WAVE layout for $name.wav" >&2
    exit 1
  fi
  mv "$tmp/clip.wav" "$out/$name.wav"
done

for name in "${names[@]}"; do
  f=$out/$name.wav
  # Name last: Han characters are double width and would break the columns.
  printf '%6.3f s  %6d bytes  %s  %s\n' "$(soxi -D "$f")" "$(stat -c %s "$f")" \
    "$(soxi -r "$f") Hz, $(soxi -b "$f") bit, $(soxi -c "$f") ch" "$name.wav"
done
