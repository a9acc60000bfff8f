<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Keyboard</name>
    <message>
        <source>Space</source>
        <translation>Space bar</translation>
    </message>
</context>
</TS>
