<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A stand-in German for the loading tests, independent of the real one. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>player::EssayWindow</name>
    <message>
        <source>Essay questions</source>
        <translation>Testaufsätze</translation>
    </message>
</context>
</TS>
