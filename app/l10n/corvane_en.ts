<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Machine Fleet Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading the configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating the local data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane cannot start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
