<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>QObject</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
    </context>
    <context>
        <name>SplashScreen</name>
        <message>
            <source>Machine Fleet Management</source>
            <translation>Gestion du Parc Machines</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>Loading the configuration file</source>
            <translation>Le chargement du fichier de configuration</translation>
        </message>
        <message>
            <source>Updating the local data</source>
            <translation>La mise à jour des données locales</translation>
        </message>
        <message>
            <source>Starting the services</source>
            <translation>Le démarrage des services</translation>
        </message>
        <message>
            <source>%1 failed.</source>
            <translation>%1 a échoué.</translation>
        </message>
        <message>
            <source>Corvane could not start.</source>
            <translation>Corvane n'a pas pu démarrer.</translation>
        </message>
        <message>
            <source>Corvane cannot start</source>
            <translation>Corvane ne peut pas démarrer</translation>
        </message>
    </context>
</TS>
