<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutContent</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Machine Fleet Management</source>
        <translation>Gestion du Parc Machines</translation>
    </message>
    <message>
        <source>Desktop application for managing clients, machines and locations.</source>
        <translation>Application desktop pour la gestion des clients, machines et emplacements.</translation>
    </message>
</context>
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
    <name>ClientIssues</name>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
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
        <source>We&apos;re sorry, the server is temporarily unavailable. It will be back online very soon.</source>
        <translation>Nous sommes désolés, le serveur est temporairement indisponible. Il sera de nouveau accessible très bientôt.</translation>
    </message>
</context>
<context>
    <name>DashboardContent</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message numerus="yes">
        <source>%n client(s): GPS missing</source>
        <translation>
            <numerusform>%n client : GPS manquant</numerusform>
            <numerusform>%n clients : GPS manquant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n client(s): incomplete contact info</source>
        <translation>
            <numerusform>%n client : coordonnées incomplètes</numerusform>
            <numerusform>%n clients : coordonnées incomplètes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate serial(s)</source>
        <translation>
            <numerusform>%n serial en doublon</numerusform>
            <numerusform>%n serials en doublon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary serial(s)</source>
        <translation>
            <numerusform>%n serial temporaire</numerusform>
            <numerusform>%n serials temporaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unassigned machine(s)</source>
        <translation>
            <numerusform>%n machine non attribuée</numerusform>
            <numerusform>%n machines non attribuées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n machine(s) without location</source>
        <translation>
            <numerusform>%n machine sans emplacement</numerusform>
            <numerusform>%n machines sans emplacement</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n machine(s) without type</source>
        <translation>
            <numerusform>%n machine sans type</numerusform>
            <numerusform>%n machines sans type</numerusform>
        </translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Machine Types</source>
        <translation>Types de machines</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Actions rapides</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>New machine</source>
        <translation>Nouvelle machine</translation>
    </message>
</context>
<context>
    <name>MachineIssues</name>
    <message>
        <source>Location missing</source>
        <translation>Emplacement manquant</translation>
    </message>
    <message>
        <source>Type missing</source>
        <translation>Type manquant</translation>
    </message>
    <message>
        <source>Duplicates:</source>
        <translation>Doublons :</translation>
    </message>
    <message>
        <source>Apply actual serial number</source>
        <translation>Appliquer le vrai n° de série</translation>
    </message>
    <message>
        <source>Client deleted</source>
        <translation>Client supprimé</translation>
    </message>
    <message>
        <source>Location deleted</source>
        <translation>Emplacement supprimé</translation>
    </message>
    <message>
        <source>Type deleted</source>
        <translation>Type supprimé</translation>
    </message>
</context>
<context>
    <name>PairingScreen</name>
    <message>
        <source>Device Activation</source>
        <translation>Activation appareil</translation>
    </message>
    <message>
        <source>Give this code to your administrator to activate this device.</source>
        <translation>Communiquez ce code à votre administrateur pour activer cet appareil.</translation>
    </message>
    <message>
        <source>Activation successful!</source>
        <translation>Activation réussie !</translation>
    </message>
    <message>
        <source>Starting activation...</source>
        <translation>Activation en cours...</translation>
    </message>
    <message>
        <source>Retrieving credentials...</source>
        <translation>Récupération des identifiants...</translation>
    </message>
    <message>
        <source>Activation rejected by administrator.</source>
        <translation>Activation refusée par l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Activation code expired.</source>
        <translation>Code d&apos;activation expiré.</translation>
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
    <name>Sidebar</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Machine Types</source>
        <translation>Types de machines</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Paramètres rapports</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Masquer le menu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Confirm logout</source>
        <translation>Confirmer la déconnexion</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Corvane n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Corvane cannot start</source>
        <translation>Corvane ne peut pas démarrer</translation>
    </message>
</context>
</TS>
