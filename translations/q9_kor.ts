<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>Keyboard</name>
    <message>
        <source>qwertyuiop[]</source>
        <translation>ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ[]</translation>
    </message>
    <message>
        <source>asdfghjkl;&apos;</source>
        <translation>ㅁㄴㅇㄹㅎㅗㅓㅏㅣ;&apos;</translation>
    </message>
    <message>
        <source>zxcvbnm,.  </source>
        <translation>ㅋㅌㅊㅍㅠㅜㅡ,.  </translation>
    </message>
    <message>
        <source>QWERTYUIOP{}</source>
        <translation>ㅃㅉㄸㄲㅆㅛㅕㅑㅒㅖ{}</translation>
    </message>
    <message>
        <source>ASDFGHJKL:&quot;</source>
        <translation>ㄶㄺㄻㄼㄾㅗㅓㅏㅣ:&quot;</translation>
    </message>
    <message>
        <source>ZXCVBNM&lt;&gt;  </source>
        <translation>ㅋㅌㅊㅍㅠㅜㅡ&lt;&gt;  </translation>
    </message>
    <message>
        <source>1234567890  </source>
        <translation>1234567890  </translation>
    </message>
    <message>
        <source>!?&quot;#*      </source>
        <translation>!?&quot;#*      </translation>
    </message>
    <message>
        <source>           </source>
        <translation>           </translation>
    </message>
</context>
</TS>
