<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>ActionFeedback</name>
        <message>
            <source>The server is temporarily unavailable. Please try again.</source>
            <translation>Le serveur est temporairement indisponible. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translation>Erreur : %1</translation>
        </message>
    </context>
    <context>
        <name>ConnectionErrorWidget</name>
        <message>
            <source>No network connection</source>
            <translation>Pas de connexion réseau</translation>
        </message>
        <message>
            <source>Server unavailable</source>
            <translation>Serveur indisponible</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Vérifiez votre connexion internet et réessayez.</translation>
        </message>
        <message>
            <source>We're sorry, the server is temporarily unavailable. It will be back online very soon.</source>
            <translation>Nous sommes désolés, le serveur est temporairement indisponible. Il sera de nouveau accessible très bientôt.</translation>
        </message>
    </context>
    <context>
        <name>PaneHeader</name>
        <message>
            <source>Show menu</source>
            <translation>Afficher le menu</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Actualiser</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
    </context>
    <context>
        <name>RetryButton</name>
        <message>
            <source>Retry</source>
            <translation>Réessayer</translation>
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
