<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Keyboard</name>
    <message>
        <source>qwertyuiop[]</source>
        <translation>qwertyuiop[]</translation>
    </message>
    <message>
        <source>asdfghjkl;&apos;</source>
        <translation>asdfghjkl;&apos;</translation>
    </message>
    <message>
        <source>zxcvbnm,.  </source>
        <translation>zxcvbnm,.  </translation>
    </message>
    <message>
        <source>QWERTYUIOP{}</source>
        <translation>QWERTYUIOP{}</translation>
    </message>
    <message>
        <source>ASDFGHJKL:&quot;</source>
        <translation>ASDFGHJKL:&quot;</translation>
    </message>
    <message>
        <source>ZXCVBNM&lt;&gt;  </source>
        <translation>ZXCVBNM&lt;&gt;  </translation>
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
