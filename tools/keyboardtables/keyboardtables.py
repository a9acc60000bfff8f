#!/usr/bin/env python3
"""Writes the keyboard's two constant tables as C++ sources.

  keyboardtables.py OUTDIR [UNIHAN_READINGS]

OUTDIR/HangulTableData.cpp: every precomposed syllable of KS X 1001 (the
two-byte syllables of EUC-KR) and the two extra syllables the cooks' texts
use, each under the jamo keys touched to type it.

OUTDIR/PinyinTableData.cpp: the level-1 characters of GB 2312 under their
toneless Pinyin syllable. GB 2312 orders level 1 by reading, so each
character goes to the one syllable run it stands in; the readings come from
Unihan (Debian package "unicode-data", default
/usr/share/unicode/Unihan_Readings.txt.bz2). A few characters of several
readings are placed by hand (PLACED), and the rows of ROWS are written in the
order given there. A character whose everyday reading (the first kMandarin
value, the one of mainland usage) is another syllable than the one it is
listed under is added under that syllable as well (肉 under "rou", 大 under
"da"), so that everyday words can be typed; the added characters follow the
syllable's own, in GB 2312 order.
"""

import bz2
import re
import sys
import unicodedata

INITIALS = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
VOWELS = ["ㅏ", "ㅐ", "ㅑ", "ㅒ", "ㅓ", "ㅔ", "ㅕ", "ㅖ", "ㅗ", "ㅗㅏ", "ㅗㅐ", "ㅗㅣ", "ㅛ", "ㅜ",
          "ㅜㅓ", "ㅜㅔ", "ㅜㅣ", "ㅠ", "ㅡ", "ㅡㅣ", "ㅣ"]
# Index 0 is "no final"; compound finals as (two jamo, one jamo).
FINALS = ["", "ㄱ", "ㄲ", ("ㄱㅅ", "ㄳ"), "ㄴ", ("ㄴㅈ", "ㄵ"), ("ㄴㅎ", "ㄶ"), "ㄷ", "ㄹ",
          ("ㄹㄱ", "ㄺ"), ("ㄹㅁ", "ㄻ"), ("ㄹㅂ", "ㄼ"), ("ㄹㅅ", "ㄽ"), ("ㄹㅌ", "ㄾ"),
          ("ㄹㅍ", "ㄿ"), ("ㄹㅎ", "ㅀ"), "ㅁ", "ㅂ", ("ㅂㅅ", "ㅄ"), "ㅅ", "ㅆ", "ㅇ", "ㅈ", "ㅊ",
          "ㅋ", "ㅌ", "ㅍ", "ㅎ"]
# Initials from ㅈ on write a compound final as its own jamo.
SINGLE_JAMO_FINAL_FROM = INITIALS.index("ㅈ")
EXTRA_SYLLABLES = "콬핟"


def hangul_key(syllable):
    index = ord(syllable) - 0xAC00
    initial, rest = divmod(index, 21 * 28)
    vowel, final = divmod(rest, 28)
    spelled = FINALS[final]
    if isinstance(spelled, tuple):
        spelled = spelled[1] if initial >= SINGLE_JAMO_FINAL_FROM else spelled[0]
    return INITIALS[initial] + VOWELS[vowel] + spelled


def hangul_entries():
    syllables = []
    for high in range(0xB0, 0xC9):
        for low in range(0xA1, 0xFF):
            try:
                syllables.append(bytes([high, low]).decode("euc_kr"))
            except UnicodeDecodeError:
                pass
    syllables += EXTRA_SYLLABLES
    return sorted((hangul_key(s), s) for s in syllables)


# Where GB 2312 sorts the syllables written with "v".
def gb_syllable_order(keys):
    order = sorted(keys)
    for moved, before in (("lv", "luan"), ("nv", "nuan")):
        order.remove(moved)
        order.insert(order.index(before), moved)
    return order


PINYIN_KEYS = """
a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can cang cao ce
ceng cha chai chan chang chao che chen cheng chi chong chou chu chuai chuan chuang chui chun chuo ci
cong cou cu cuan cui cun cuo da dai dan dang dao de deng di dian diao die ding diu dong dou du duan
dui dun duo e en er fa fan fang fei fen feng fo fou fu ga gai gan gang gao ge gei gen geng gong gou
gu gua guai guan guang gui gun guo ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang
hui hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun ka kai kan kang kao ke ken
keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei leng li lian liang liao
lie lin ling liu long lou lu luan lue lun luo lv ma mai man mang mao me mei men meng mi mian miao mie
min ming miu mo mou mu na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong
nu nuan nue nuo nv o ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu qi qia
qian qiang qiao qie qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri rong rou ru ruan
rui run ruo sa sai san sang sao se sen seng sha shai shan shang shao she shen sheng shi shou shu shua
shuai shuan shuang shui shun shuo si song sou su suan sui sun suo ta tai tan tang tao te teng ti tian
tiao tie ting tong tou tu tuan tui tun tuo wa wai wan wang wei wen weng wo wu xi xia xian xiang xiao
xie xin xing xiong xiu xu xuan xue xun ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun za
zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhen zheng zhi zhong zhou zhu zhua zhuai
zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo
""".split()

# Characters of several readings placed under another of them than their
# place in GB 2312 gives; they come last in their row.
PLACED = {"藉": "ji", "俩": "liang", "幢": "zhuang", "厦": "sha", "行": "hang"}

# Rows written in this order of candidates.
ROWS = {
    "a": "阿啊",
    "ai": "哎哀唉埃挨皑癌矮蔼艾爱隘碍",
    "e": "讹俄娥峨鹅蛾额厄扼恶饿鄂遏",
    "er": "儿而尔耳洱饵二贰",
    "o": "哦",
    "lue": "掠略",
    "lv": "滤驴吕侣旅铝屡缕履律虑率绿氯",
    "nue": "疟虐",
    "nv": "女",
    "zhong": "中忠终盅钟衷肿种仲众重",
    "ji": "讥击饥圾机肌鸡迹姬积基绩缉畸箕稽激及吉汲级即极急疾棘集嫉辑籍几己挤脊计记伎纪妓忌技际剂季既济继寂寄悸祭蓟冀藉",
}


def toneless(reading):
    decomposed = unicodedata.normalize("NFD", reading)
    plain = "".join(c for c in decomposed if not unicodedata.combining(c) or c == "\u0308")
    plain = unicodedata.normalize("NFC", plain).replace("ü", "v")
    return plain.replace("lve", "lue").replace("nve", "nue")


def unihan_readings(path):
    readings = {}
    fields = ("kMandarin", "kHanyuPinyin", "kXHC1983", "kHanyuPinlu", "kTGHZ2013")
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] not in fields:
                continue
            char = chr(int(parts[0][2:], 16))
            for token in parts[2].split():
                token = token.split(":", 1)[-1]
                for reading in token.split(","):
                    readings.setdefault(char, set()).add(toneless(re.sub(r"\(\d+\)", "", reading)))
    return readings


def unihan_everyday_readings(path):
    readings = {}
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[1] == "kMandarin":
                readings[chr(int(parts[0][2:], 16))] = toneless(parts[2].split()[0])
    return readings


def gb2312_level1():
    chars = []
    for high in range(0xB0, 0xD8):
        for low in range(0xA1, 0xFF):
            try:
                chars.append(bytes([high, low]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return chars[:3755]


def pinyin_rows(readings):
    # Each syllable is one run of level 1, in the order of gb_syllable_order:
    # give every character a run so that as many as possible stand under one
    # of their own readings (dynamic programming over runs).
    order = gb_syllable_order(PINYIN_KEYS)
    chars = gb2312_level1()
    count, runs = len(chars), len(order)
    infinite = count + 1
    cost = [[0 if order[k] in readings.get(c, ()) else 1 for k in range(runs)] for c in chars]
    best = [cost[0][0]] + [infinite] * (runs - 1)
    back = [[0] * runs]
    for i in range(1, count):
        row, steps = [infinite] * runs, [0] * runs
        for k in range(min(i + 1, runs)):
            stay, advance = best[k], best[k - 1] if k else infinite
            steps[k] = k if stay <= advance else k - 1
            row[k] = min(stay, advance) + cost[i][k]
        best = row
        back.append(steps)
    run, assigned = runs - 1, [None] * count
    for i in range(count - 1, -1, -1):
        assigned[i] = order[run]
        run = back[i][run]
    rows = {key: "" for key in PINYIN_KEYS}
    for char, key in zip(chars, assigned):
        if char not in PLACED:
            rows[key] += char
    # Placed characters follow the row's own.
    for char in chars:
        if char in PLACED:
            rows[PLACED[char]] += char
    for key, row in ROWS.items():
        if sorted(row) != sorted(rows[key]):
            sys.exit("row %s: expected %s, found %s" % (key, row, rows[key]))
        rows[key] = row
    return rows


# A reading that is no syllable of the table (俩 "lia", 谁 "shei") adds
# nothing: the character stays where it is listed.
def added_rows(rows, everyday):
    listed = {char: key for key, row in rows.items() for char in row}
    added = {}
    for char in gb2312_level1():
        key = everyday.get(char)
        if key and key != listed[char] and key in rows:
            added[key] = added.get(key, "") + char
    return added


def cpp_string(text):
    return 'u"' + text + '"'


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    unihan = sys.argv[2] if len(sys.argv) == 3 else "/usr/share/unicode/Unihan_Readings.txt.bz2"

    hangul = hangul_entries()
    lines = ["    {%s, %s}," % (cpp_string(k), cpp_string(v)) for k, v in hangul]
    write(out + "/HangulTableData.cpp",
          "// Written by tools/keyboardtables/keyboardtables.py; do not edit.\n"
          "#include \"keyboard/HangulTableData.h\"\n\n"
          "const KeyboardTableEntry kHangulTableEntries[] = {\n" + "\n".join(lines) + "\n};\n"
          "const int kHangulTableSize = %d;\n" % len(hangul))

    rows = pinyin_rows(unihan_readings(unihan))
    added = added_rows(rows, unihan_everyday_readings(unihan))
    lines = ["    {%s, %s}," % (cpp_string(k), cpp_string(rows[k])) for k in sorted(rows)]
    added_lines = ["    {%s, %s}," % (cpp_string(k), cpp_string(added[k])) for k in sorted(added)]
    write(out + "/PinyinTableData.cpp",
          "// Written by tools/keyboardtables/keyboardtables.py; do not edit.\n"
          "#include \"keyboard/PinyinTableData.h\"\n\n"
          "const KeyboardTableEntry kPinyinTableEntries[] = {\n" + "\n".join(lines) + "\n};\n"
          "const int kPinyinTableSize = %d;\n\n" % len(rows) +
          "const KeyboardTableEntry kPinyinAddedEntries[] = {\n" + "\n".join(added_lines) + "\n};\n"
          "const int kPinyinAddedSize = %d;\n" % len(added))


if __name__ == "__main__":
    main()
