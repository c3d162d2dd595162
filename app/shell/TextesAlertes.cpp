#include "app/shell/TextesAlertes.h"

// The texts are UTF-8 here; the table keeps their typographic characters
// (curly apostrophes, guillemets, the non-breaking spaces of 64, 173, 175
// and 177).
const char* const kTextesAlertes[kNbTextesAlertes] = {
    /* 0 */ "Une erreur de type indéfini s’est produite (code 0).",
    /* 1 */ "La fin du document a été atteinte. Désirez-vous effectuer la correction à partir du début du texte?",
    /* 2 */ "Le document en correction n’est plus accessible.",
    /* 3 */ "Les guides ne peuvent être utilisés.",
    /* 4 */ "Espace insuffisant. Opération annulée.",
    /* 5 */ "Elvorin a besoin du système 8.6 ou plus pour fonctionner.",
    /* 6 */ "",
    /* 7 */ "",
    /* 8 */ "Le fichier «",
    /* 9 */ "» est verrouillé ou déjà ouvert. Il ne pourra pas être enregistré.",
    /* 10 */ "» est verrouillé et ne peut être enregistré.",
    /* 11 */ "Elvorin ne peut effectuer l’opération, car le texte résultant dépassera 32 K.",
    /* 12 */ "",
    /* 13 */ "Impossible d’effectuer l’opération. Le fichier «",
    /* 14 */ "» est verrouillé ou déjà ouvert.",
    /* 15 */ "Correction terminée.",
    /* 16 */ "Erreur de communication avec les Word Services. Vérifiez que AppleScript est installé sur votre système.",
    /* 17 */ "",
    /* 18 */ "",
    /* 19 */
    "Votre fichier de préférences «Préfs d’Elvorin» est trop récent. Veuillez le jeter avant de lancer Elvorin.",
    /* 20 */ "Désirez-vous lancer les dictionnaires?",
    /* 21 */ "La mémoire est insuffisante pour lancer Elvorin.",
    /* 22 */ "Erreur de communication avec les Word Services.",
    /* 23 */
    "Les macros d’Elvorin ne sont pas à jour. Veuillez les réinstaller dans Word, à l’aide du document «Installer dans "
    "Word…» (dossier «Installation dans les logiciels»).",
    /* 24 */ "Impossible d’écrire les préférences.",
    /* 25 */
    "Impossible d’accéder aux préférences systèmes ou à celles de l’utilisateur. Assurez-vous de posséder les "
    "privilèges d’accès appropriés.",
    /* 26 */ "La mémoire est insuffisante pour exécuter Elvorin.",
    /* 27 */ "Erreur d’initialisation. Elvorin ne peut être lancé.",
    /* 28 */ "Erreur d’initialisation. Impossible de poursuivre l’exécution de la commande.",
    /* 29 */ "",
    /* 30 */
    "Une erreur s’est produite avec le dictionnaire personnel. Pour l’utiliser de nouveau, quittez puis relancez "
    "Elvorin.",
    /* 31 */ "Une erreur de type indéfini s’est produite.",
    /* 32 */ "Espace disque insuffisant. Opération annulée.",
    /* 33 */ "Les définitions du Carnet Vobel ne sont pas disponibles.",
    /* 34 */ "Erreur à la création du fichier.",
    /* 35 */ "Erreur à l’ouverture du fichier.",
    /* 36 */ "Erreur à la destruction du fichier.",
    /* 37 */ "Erreur à l’écriture du fichier.",
    /* 38 */ "Erreur à la lecture du fichier.",
    /* 39 */ "Erreur dans la gestion des structures.",
    /* 40 */ "Votre dictionnaire personnel est trop récent; il ne peut être utilisé.",
    /* 41 */
    "Votre fichier de préférences «Préfs d’Elvorin Belmo» est corrompu. Veuillez le jeter avant de lancer Elvorin.",
    /* 42 */
    "Votre fichier «Préfs d’Elvorin» est incompatible avec cette version d’Elvorin. Veuillez le jeter avant de lancer "
    "Elvorin.",
    /* 43 */ "Mémoire insuffisante pour ouvrir",
    /* 44 */ "Impossible d’ouvrir",
    /* 45 */ "les dictionnaires.",
    /* 46 */ "le correcteur.",
    /* 47 */ "les guides.",
    /* 48 */ "le dictionnaire de la conjugaison.",
    /* 49 */ "les réglages.",
    /* 50 */ "la fenêtre des réglages.",
    /* 51 */ "le dictionnaire personnel.",
    /* 52 */ "l’écran-choc.",
    /* 53 */ "Impossible d’accéder aux ressources.",
    /* 54 */ "Le texte à remplacer n’existe plus. Le remplacement n’a pas eu lieu.",
    /* 55 */
    "Impossible de lancer la correction, car l’objet sélectionné ne peut être corrigé, ou AppleScript n’est pas "
    "installé.",
    /* 56 */ "Cet objet ne peut être corrigé, le document est vide, ou la mémoire est insuffisante.",
    /* 57 */ "Le document en correction a été caché, fermé ou renommé. Elvorin ne pourra y accéder.",
    /* 58 */ "le dictionnaire des synonymes.",
    /* 59 */
    "Si l’option «Signaler les phrases de plus de x mots» est cochée, le nombre de mots doit être compris entre 2 et "
    "999.",
    /* 60 */ "Il doit y avoir au minimum une case cochée dans la boite «Guillemets».",
    /* 61 */
    "Erreur à l’écriture de l’alias d’Elvorin dans l’un des fichiers de préférences. (Utilisé pour le pont avec Le "
    "Panorel.)",
    /* 62 */ "Erreur à l’écriture du fichier «Profil».",
    /* 63 */ "L’original est introuvable ou illisible.",
    /* 64 */
    "Pour utiliser Elvorin avec plus d’efficacité, il est recommandé d’utiliser un écran d’au moins 800 x 600.",
    /* 65 */
    "Pour mieux tirer profit des outils d’Elvorin, il est recommandé d’utiliser un écran qui permette l’affichage d’au "
    "moins 256 couleurs.",
    /* 66 */ "Votre fichier de préférences est corrompu. Les données incohérentes ont été réinitialisées.",
    /* 67 */
    "Votre fichier de préférences «Préfs d’Elvorin 98» est corrompu. Veuillez le jeter avant de lancer Elvorin.",
    /* 68 */ "Elvorin doit être lancé la toute première fois par le propriétaire de cet ordinateur.",
    /* 69 */ "Elvorin a besoin du gestionnaire de fils pour fonctionner.",
    /* 70 */
    "La mémoire est pleine. Pour continuer la correction sur le reste du texte, cliquez sur le bouton qui apparaitra à "
    "la fin du texte dans la fenêtre du correcteur.",
    /* 71 */
    "Ce document est déjà en correction; voulez-vous continuer la correction en cours ou relancer une nouvelle "
    "correction?",
    /* 72 */
    "IMPORTANT: des mots identiques peuvent ralentir le correcteur d’Elvorin. Assurez-vous de ne pas dédoubler des "
    "mots inutilement.",
    /* 73 */ "» est inconnu. Désirez-vous l’ajouter à votre dictionnaire personnel?",
    /* 74 */ " est déjà connu d’Elvorin.",
    /* 75 */ "En modifiant les réglages, certaines analyses pourraient changer.",
    /* 76 */ "Désirez-vous reprendre l’analyse du début ou à compter de la phrase courante?",
    /* 77 */ "Il manque certaines formes.",
    /* 78 */ "Attention",
    /* 79 */ "Voulez-vous réellement supprimer de façon permanente l’entrée sélectionnée?",
    /* 80 */
    "Il n’y a pas assez de mémoire pour commencer l’analyse. Veuillez fermer quelques applications ou allouer une plus "
    "grande partition de mémoire à Elvorin.",
    /* 81 */ " existe déjà dans votre dictionnaire personnel.",
    /* 82 */ "Voulez-vous réellement supprimer de façon permanente les entrées sélectionnées?",
    /* 83 */ "«",
    /* 84 */ "Erreur au remplacement du fichier (il est peut-être en utilisation ou en lecture seule).",
    /* 85 */ "La graphie de ce mot est incorrecte.",
    /* 86 */ "La terminaison du verbe est incorrecte.",
    /* 87 */ "",
    /* 88 */ "",
    /* 89 */
    "Le document est peut-être vide ou le lien avec le texteur se fait mal. Placez bien le curseur dans votre document "
    "ou sélectionnez le texte à corriger et réessayez.",
    /* 90 */ "Le correcteur n’a pas reçu de texte.",
    /* 91 */ "Attention! La sélection a changé dans votre texteur. La remplacer quand même par le texte corrigé?",
    /* 92 */ "Sinon, vous pouvez copier-coller vous-même le texte corrigé.",
    /* 93 */ "Voulez-vous réellement fermer ce document sans reporter les corrections dans votre texteur?",
    /* 94 */ "Attention! Le texte a changé dans votre texteur. Le remplacer quand même par le texte corrigé?",
    /* 95 */ "Le presse-papier ne contient aucun texte.",
    /* 96 */ "",
    /* 97 */ "Certaines préférences étaient corrompues; elles ont dû être réinitialisées. Veuillez les vérifier.",
    /* 98 */ "Une erreur s’est produite.",
    /* 99 */ "Importation impossible",
    /* 100 */ "Impossible d’importer des mots dans le dictionnaire personnel, car il est en lecture seule",
    /* 101 */ "Impossible d’ajouter ce mot au dictionnaire personnel.",
    /* 102 */ "L’ajout de ce mot au dictionnaire personnel pourrait affecter le bon fonctionnement du correcteur.",
    /* 103 */ "Cet objet ne peut être corrigé, le document est vide ou la mémoire est insuffisante.",
    /* 104 */ "IMPORTANT",
    /* 105 */
    "Des mots identiques peuvent ralentir le correcteur d’Elvorin. Assurez-vous de ne pas dédoubler des mots "
    "inutilement.",
    /* 106 */
    "Les formes fléchies sont incomplètes: le masculin (ou le féminin) requiert deux formes. Veuillez ajouter les "
    "formes manquantes.",
    /* 107 */ "La graphie de ce mot est vide.",
    /* 108 */ "La terminaison de la graphie du verbe doit correspondre à la terminaison du modèle choisi.",
    /* 109 */ "Le fichier «Grammaire» n’a pas été trouvé.",
    /* 110 */ "",
    /* 111 */
    "Pour lancer le correcteur à partir de la barre des réglages, assurez-vous de copier le texte à corriger dans le "
    "presse-papier.",
    /* 112 */ "L’expression à rechercher comporte une erreur.",
    /* 113 */ "L’expression à rechercher est trop variable.",
    /* 114 */ "Le script que vous venez de lancer n’est pas à jour.",
    /* 115 */
    "Veuillez installer la plus récente version des scripts d’Elvorin à partir du dossier «Installation dans les "
    "logiciels».",
    /* 116 */ "Elvorin a besoin de CarbonLib 1.5 ou plus pour fonctionner correctement.",
    /* 117 */
    "Nous vous recommandons d’installer CarbonLib 1.6. Consultez le document «Questions et réponses» dans votre "
    "dossier Elvorin.",
    /* 118 */ "Les macros d’Elvorin ne sont pas à jour.",
    /* 119 */
    "Veuillez installer la plus récente version des macros d’Elvorin à partir du dossier «Installation dans les "
    "logiciels».",
    /* 120 */ "Seuls les chiffres, les lettres, l’espace et les caractères - ’ . * ? & # sont permis.",
    /* 121 */ "Une expression contenant «*» ou «????» doit contenir au moins trois lettres.",
    /* 122 */ "Cette version d’Elvorin a besoin du système 10.3.9 ou plus pour fonctionner.",
    /* 123 */ "Votre imprimante n’est pas bien configurée ou n’a pas été choisie.",
    /* 124 */ "Problème d’imprimante",
    /* 125 */ "Le document a été fermé ou a changé de nom. Elvorin ne pourra plus y effectuer de corrections.",
    /* 126 */ "Le texte à corriger est trop volumineux pour être transmis à Elvorin.",
    /* 127 */ "Veuillez corriger votre texte en sélectionnant de plus petites portions de texte à la fois.",
    /* 128 */ "Elvorin ne peut effectuer la correction, car un décalage de caractères en résulterait.",
    /* 129 */ "Veuillez effectuer la correction manuellement.",
    /* 130 */
    "Le suivi des modifications étant activé dans l'application Word, Elvorin ne peut pas effectuer la correction, car "
    "un décalage de caractères en résulterait.",
    /* 131 */
    "Veuillez effectuer la correction manuellement, ou désactiver le suivi des modifications (pour plus "
    "d'informations, veuillez consulter «Questions et réponses»).",
    /* 132 */ "Elvorin ne peut poursuivre les corrections, car un décalage de caractères en résulterait.",
    /* 133 */ "Veuillez effectuer les corrections manuellement.",
    /* 134 */
    "Le suivi des modifications étant activé dans l'application Word, Elvorin ne peut pas poursuivre les corrections, "
    "car un décalage de caractères en résulterait.",
    /* 135 */
    "Veuillez effectuer les corrections manuellement, ou désactiver le suivi des modifications (pour plus "
    "d'informations, veuillez consulter «Questions et réponses»).",
    /* 136 */
    "Pour lancer le correcteur à partir du menu d’Elvorin dans le Dock, assurez-vous de copier le texte à corriger "
    "dans le presse-papier.",
    /* 137 */ "",
    /* 138 */ "",
    /* 139 */ "Bienvenue dans Elvorin!",
    /* 140 */ "",
    /* 141 */ "Le document est introuvable.",
    /* 142 */
    "Il devrait normalement se trouver dans votre dossier Elvorin. S’il s’y trouve, ouvrez-le directement à partir du "
    "Finder.",
    /* 143 */ "",
    /* 144 */ "",
    /* 145 */ "l’index du Panorel.",
    /* 146 */ "Les données de l’index du Panorel n’ont pu être chargées.",
    /* 147 */ "",
    /* 148 */ "",
    /* 149 */ "L’intégration dans ce texteur est incomplète.",
    /* 150 */
    "Pour compléter l’intégration, appuyez sur OK puis, dans le dialogue qui apparait, cochez la case «Activer l’accès "
    "pour les périphériques d’aide» («Enable access for assistive devices»).",
    /* 151 */ "Veuillez appeler Elvorin à partir du menu contextuel.",
    /* 152 */ "Veuillez consulter le document «Lisez-moi Logiciels».",
    /* 153 */ "Veuillez consulter le dossier «Installation dans les logiciels».",
    /* 154 */ "Aucun article ne correspond à vos critères de recherche.",
    /* 155 */ "",
    /* 156 */
    "Voici les lignes du fichier importé dont le mot a été modifié avant son ajout. Veuillez revoir ces mots dans la "
    "fenêtre du dictionnaire personnel (chaque mot y est marqué d’un «M»).",
    /* 157 */
    "Voici les lignes du fichier importé dont le mot est interdit au dictionnaire personnel. Ces lignes n’ont pas été "
    "traitées.",
    /* 158 */ "Voici les lignes du fichier importé qui n’ont pas été reconnues. Ces lignes n’ont pas été traitées.",
    /* 159 */ "Le champ «Nom» est invalide. ",
    /* 160 */ "Le champ «Nom» doit contenir un nom et un prénom.",
    /* 161 */ "",
    /* 162 */ "",
    /* 163 */ "",
    /* 164 */ "",
    /* 165 */ "",
    /* 166 */ "",
    /* 167 */ "Erreur d’initialisation du dictionnaire personnel.",
    /* 168 */ "Elvorin est corrompu. Veuillez réinstaller le produit.",
    /* 169 */
    "Une récupération a été effectuée et des données peuvent avoir été perdues. Vérifiez votre dictionnaire personnel.",
    /* 170 */ "Une limitation d'Excel (255 caractères) empêche Elvorin de corriger cette cellule.",
    /* 171 */ "Une limitation d'Excel (255 caractères) empêche Elvorin de poursuivre les corrections.",
    /* 172 */ "Le module complémentaire d’Elvorin dans Firefox/Thunderbird n’est pas à jour.",
    /* 173 */ "Pour le réinstaller, veuillez consulter « Lisez-moi Logiciels » (dans le menu « Aide » d’Elvorin)",
    /* 174 */ "Un ou plusieurs mots dans votre dictionnaire personnel ont changé de statut ou ont été éliminés.",
    /* 175 */
    "Les mots qui ont été éliminés causent problème à l’analyseur d’Elvorin et ne peuvent se trouver dans votre "
    "dictionnaire personnel. Aussi, vérifier les mots ayant un « D » dans la colonne de gauche dans la liste des mots "
    "de votre dictionnaire personnel.",
    /* 176 */ "Un ou plusieurs mots dans votre dictionnaire personnel ont changé de statut.",
    /* 177 */
    "Vérifier les mots ayant un « D » dans la colonne de gauche dans la liste des mots de votre dictionnaire "
    "personnel.",
    /* 178 */ "Un ou plusieurs mots dans votre dictionnaire personnel ont été éliminés.",
    /* 179 */
    "Ces mots causent problème à l’analyseur d’Elvorin et ne peuvent se trouver dans votre dictionnaire personnel.",
    /* 180 */ "les dictionnaires : ce programme n’a pas encore leur fenêtre.",
    /* 181 */ "les guides : ce programme n’a pas encore leur fenêtre.",
    /* 182 */ "le dictionnaire personnel : ce programme n’a pas encore sa fenêtre.",
    /* 183 */ "les réglages : ce programme n’a pas encore leur fenêtre.",
    /* 184 */ "ce document n’est pas installé.",
    /* 185 */ "ce programme ne connaît pas l’adresse de cette page.",
};
