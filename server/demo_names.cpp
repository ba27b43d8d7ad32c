/*
 * Fixed French word lists and city records that the demo generator picks from by index. Each
 * accessor builds its list once, on its first call, as a function-local static and returns a
 * reference to it, so callers may hold that reference for the rest of the program. The list sizes
 * shape the generated data: the client-name walk multiplies the kind, surname and city counts, and
 * each random pick uses a list's size as its bound.
 */
#include "demo_names.h"

namespace demo_names {

// Fifteen cities, each with its postcode kept as text so that leading zeros such as "06000"
// survive, and a latitude and longitude in degrees that generated client coordinates are scattered
// around.
const std::vector<City>& cities() {
    // Initialised once, on the first call, even when several threads call at the same time; later
    // calls return the same vector.
    static const std::vector<City> list = {
        {QStringLiteral("Paris"), QStringLiteral("75011"), 48.8566, 2.3522},
        {QStringLiteral("Lyon"), QStringLiteral("69002"), 45.7640, 4.8357},
        {QStringLiteral("Marseille"), QStringLiteral("13001"), 43.2965, 5.3698},
        {QStringLiteral("Toulouse"), QStringLiteral("31000"), 43.6047, 1.4442},
        {QStringLiteral("Nantes"), QStringLiteral("44000"), 47.2184, -1.5536},
        {QStringLiteral("Bordeaux"), QStringLiteral("33000"), 44.8378, -0.5792},
        {QStringLiteral("Lille"), QStringLiteral("59000"), 50.6292, 3.0573},
        {QStringLiteral("Strasbourg"), QStringLiteral("67000"), 48.5734, 7.7521},
        {QStringLiteral("Rennes"), QStringLiteral("35000"), 48.1173, -1.6778},
        {QStringLiteral("Montpellier"), QStringLiteral("34000"), 43.6108, 3.8767},
        {QStringLiteral("Nice"), QStringLiteral("06000"), 43.7102, 7.2620},
        {QStringLiteral("Grenoble"), QStringLiteral("38000"), 45.1885, 5.7245},
        {QStringLiteral("Dijon"), QStringLiteral("21000"), 47.3220, 5.0415},
        {QStringLiteral("Angers"), QStringLiteral("49000"), 47.4784, -0.5632},
        {QStringLiteral("Reims"), QStringLiteral("51100"), 49.2583, 4.0317},
    };
    return list;
}

// Twenty kinds; together with thirty surnames and fifteen cities they give 9,000 distinct
// client-name combinations.
const QStringList& businessKinds() {
    static const QStringList list = {
        QStringLiteral("Boulangerie"), QStringLiteral("Café"),       QStringLiteral("Brasserie"),
        QStringLiteral("Hôtel"),       QStringLiteral("Restaurant"), QStringLiteral("Bistrot"),
        QStringLiteral("Pâtisserie"),  QStringLiteral("Cabinet"),    QStringLiteral("Agence"),
        QStringLiteral("Garage"),      QStringLiteral("Librairie"),  QStringLiteral("Salon"),
        QStringLiteral("Clinique"),    QStringLiteral("Étude"),      QStringLiteral("Auto-école"),
        QStringLiteral("Pharmacie"),   QStringLiteral("Imprimerie"), QStringLiteral("Cave"),
        QStringLiteral("Atelier"),     QStringLiteral("Maison"),
    };
    return list;
}

// Thirty surnames, used both in client names and, after a first name, in signatory names.
const QStringList& surnames() {
    static const QStringList list = {
        QStringLiteral("Martin"),   QStringLiteral("Bernard"),  QStringLiteral("Dubois"),
        QStringLiteral("Thomas"),   QStringLiteral("Robert"),   QStringLiteral("Richard"),
        QStringLiteral("Petit"),    QStringLiteral("Durand"),   QStringLiteral("Leroy"),
        QStringLiteral("Moreau"),   QStringLiteral("Simon"),    QStringLiteral("Laurent"),
        QStringLiteral("Lefebvre"), QStringLiteral("Michel"),   QStringLiteral("Garcia"),
        QStringLiteral("David"),    QStringLiteral("Bertrand"), QStringLiteral("Roux"),
        QStringLiteral("Vincent"),  QStringLiteral("Fournier"), QStringLiteral("Morel"),
        QStringLiteral("Girard"),   QStringLiteral("André"),    QStringLiteral("Lefèvre"),
        QStringLiteral("Mercier"),  QStringLiteral("Dupont"),   QStringLiteral("Lambert"),
        QStringLiteral("Bonnet"),   QStringLiteral("François"), QStringLiteral("Chevalier"),
    };
    return list;
}

// First names for signatories; a first name and surname can repeat, so the generator makes each
// resulting slug unique on its own.
const QStringList& firstNames() {
    static const QStringList list = {
        QStringLiteral("Sophie"),  QStringLiteral("Julien"),    QStringLiteral("Camille"),
        QStringLiteral("Nicolas"), QStringLiteral("Isabelle"),  QStringLiteral("Thomas"),
        QStringLiteral("Claire"),  QStringLiteral("Antoine"),   QStringLiteral("Émilie"),
        QStringLiteral("Mathieu"), QStringLiteral("Nathalie"),  QStringLiteral("Pierre"),
        QStringLiteral("Aurélie"), QStringLiteral("Sébastien"), QStringLiteral("Julie"),
        QStringLiteral("Laurent"), QStringLiteral("Céline"),    QStringLiteral("Vincent"),
        QStringLiteral("Marion"),  QStringLiteral("Olivier"),
    };
    return list;
}

// Street names that follow a random house number in generated addresses.
const QStringList& streets() {
    static const QStringList list = {
        QStringLiteral("rue de la République"),  QStringLiteral("avenue Jean Jaurès"),
        QStringLiteral("boulevard Victor Hugo"), QStringLiteral("place du Marché"),
        QStringLiteral("rue Nationale"),         QStringLiteral("rue des Écoles"),
        QStringLiteral("avenue de la Gare"),     QStringLiteral("rue Pasteur"),
        QStringLiteral("rue du Commerce"),       QStringLiteral("quai des Marchands"),
        QStringLiteral("rue Gambetta"),          QStringLiteral("cours de la Liberté"),
    };
    return list;
}

// Twelve names for a client's own locations; a client takes at most three of them without repeats,
// so the list never runs out.
const QStringList& ownLocations() {
    static const QStringList list = {
        QStringLiteral("Accueil"),        QStringLiteral("Cuisine"),
        QStringLiteral("Salle de pause"), QStringLiteral("Bar"),
        QStringLiteral("Comptoir"),       QStringLiteral("Étage 1"),
        QStringLiteral("Étage 2"),        QStringLiteral("Réfectoire"),
        QStringLiteral("Open space"),     QStringLiteral("Salle de réunion"),
        QStringLiteral("Terrasse"),       QStringLiteral("Hall"),
    };
    return list;
}

// One entry is picked at random for each visit record.
const QStringList& interventionTypes() {
    static const QStringList list = {
        QStringLiteral("Maintenance préventive"),
        QStringLiteral("Dépannage"),
        QStringLiteral("Installation"),
        QStringLiteral("Détartrage"),
        QStringLiteral("Réparation"),
        QStringLiteral("Contrôle qualité"),
    };
    return list;
}

// The two empty entries leave about one visit in six without a remark, since empty text is stored
// as NULL.
const QStringList& remarks() {
    static const QStringList list = {
        QString(),
        QString(),
        QStringLiteral("RAS, machine en bon état."),
        QStringLiteral("Joint du groupe remplacé."),
        QStringLiteral("Détartrage complet effectué, filtre à eau changé."),
        QStringLiteral("Moulin réglé plus fin à la demande du client."),
        QStringLiteral("Fuite au niveau de la pompe, pièce commandée."),
        QStringLiteral("Buse vapeur nettoyée, pression contrôlée à 9 bars."),
        QStringLiteral("Formation rapide du personnel au nettoyage quotidien."),
        QStringLiteral("Carte électronique remplacée, tests OK."),
        QStringLiteral("Le client signale un café trop tiède : thermostat recalibré."),
        QStringLiteral("Machine déplacée à la demande du client."),
    };
    return list;
}

} // namespace demo_names
