<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutContent</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Fleet Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop application for managing clients, machines and locations.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionFeedback</name>
    <message>
        <source>The server is temporarily unavailable. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientIssues</name>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionErrorWidget</name>
    <message>
        <source>No network connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;re sorry, the server is temporarily unavailable. It will be back online very soon.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardContent</name>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n client(s): GPS missing</source>
        <translation>
            <numerusform>%n client: GPS missing</numerusform>
            <numerusform>%n clients: GPS missing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n client(s): incomplete contact info</source>
        <translation>
            <numerusform>%n client: incomplete contact info</numerusform>
            <numerusform>%n clients: incomplete contact info</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate serial(s)</source>
        <translation>
            <numerusform>%n duplicate serial</numerusform>
            <numerusform>%n duplicate serials</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary serial(s)</source>
        <translation>
            <numerusform>%n temporary serial</numerusform>
            <numerusform>%n temporary serials</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unassigned machine(s)</source>
        <translation>
            <numerusform>%n unassigned machine</numerusform>
            <numerusform>%n unassigned machines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n machine(s) without location</source>
        <translation>
            <numerusform>%n machine without location</numerusform>
            <numerusform>%n machines without location</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n machine(s) without type</source>
        <translation>
            <numerusform>%n machine without type</numerusform>
            <numerusform>%n machines without type</numerusform>
        </translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New machine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachineIssues</name>
    <message>
        <source>Location missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply actual serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairingScreen</name>
    <message>
        <source>Device Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give this code to your administrator to activate this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting activation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving credentials...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation rejected by administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation code expired.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneHeader</name>
    <message>
        <source>Show menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RetryButton</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
