<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_US">
<context>
    <name>Keyboard</name>
    <message>
        <source>qwertyuiop[]</source>
        <translation>qwertzuiop[]</translation>
    </message>
</context>
</TS>
