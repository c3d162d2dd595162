#include "app/shell/TextesBulles.h"

#include <algorithm>

namespace {

constexpr const char* kNoms[kNbBulles] = {
    "Imprimer",                          // 0
    "NavigationHistorique",              // 1
    "OuvrirDicoSurSelection",            // 2
    "ChangerLaTailleDesCaracteres",      // 3
    "Recherche",                         // 4
    "CopierFermer",                      // 5
    "ReporteCorrection",                 // 6
    "LanceCorrecteur",                   // 7
    "CarJockers",                        // 8
    "OuvrirGuidesEnCherchantMotSelect",  // 9
    "Panorel",                           // 10
    "Remplacer",                         // 11
    "BasculerOPL",                       // 12
    "MotHasard",                         // 13
    "DevoileurDefOuvert",                // 14
    "DevoileurDefFermer",                // 15
    "DevoileurSynOuvert",                // 16
    "DevoileurSynFermer",                // 17
    "DevoileurLocOuvert",                // 18
    "DevoileurLocFermer",                // 19
    "DevoileurCoocOuvert",               // 20
    "DevoileurCoocFermer",               // 21
    "VedetteRemplacer",                  // 22
    "SynonymesReglageHyponymes",         // 23
    "SynonymesReglageHyperonymes",       // 24
    "AnalogiesReglageNomPropres",        // 25
    "AnagrammesReglageAjouter",          // 26
    "AnagrammesReglageEnlever",          // 27
    "AnagrammesReglagePonctuation",      // 28
    "JokersReglageAccents",              // 29
    "JokersReglageFlexions",             // 30
    "JokersReglagePonctuation",          // 31
    "LancePanorel",                      // 32
    "DecouvrirPanorel",                  // 33
    "NomEcran",                          // 34
    "AjouterEliminerFormesMasculines",   // 35
    "AjouterEliminerFormesFeminines",    // 36
    "AjouterAuDicoPersoMotCiContre",     // 37
    "DupliquerMotDicoPerso",             // 38
    "SupprimerMotDuDicoPerso",           // 39
    "FermerDicoPerso",                   // 40
    "AppliquerCorrection",               // 41
    "DefaireCorrection",                 // 42
    "ModifierMotALaMain",                // 43
    "DesactiverAlerte",                  // 44
    "ReactiverAlerte",                   // 45
    "AjouterMotAuDicoPerso",             // 46
    "DetectionPrecedenteSuivante",       // 47
    "OuvrirReglages",                    // 48
    "OuvrirGuidesRechSelection",         // 49
    "AnalyseDetaillee",                  // 50
    "ReglRapidesHiatus",                 // 51
    "ReglRapidesAmbig",                  // 52
    "ReglRapidesAlertes",                // 53
    "ReglRapidesTypo",                   // 54
    "BulleQuiSigle",                     // 55
    "BulleCombienSommeDArgent",          // 56
    "BulleCombienPourcentages",          // 57
    "BulleCombienQtePrecises",           // 58
    "BulleCombienQteFloues",             // 59
    "BulleQuandDates",                   // 60
    "BulleQuandDeictiques",              // 61
    "BulleQuandAutres",                  // 62
    "BulleOuCoordonnees",                // 63
    "BulleOuNomsPropres",                // 64
    "BulleOuDeictiques",                 // 65
    "BulleOuAutres",                     // 66
    "BulleRepetitionsEmpan",             // 67
    "BulleRepetitionsFamille",           // 68
    "BullePhrLongues",                   // 69
    "BulleVerbeAbsent",                  // 70
    "BulleSensibiliteSemantique",        // 71
    "BulleAbrevMesure",                  // 72
    "BulleRechMotEntier",                // 73
    "BulleRechRespecterCasse",           // 74
    "BulleRechFlexions",                 // 75
    "BulleExclureCit",                   // 76
    "BulleSensibiliteMotsRares",         // 77
    "VoirOccurencesPrismeCorrection",    // 78
    "VoirOccurencesPrismeInspection",    // 79
    "MasquerMontrerCateg",               // 80
    "OuvrirGuidesArticlePertinent",      // 81
    "AnalyseSuivante",                   // 82
    "AnalysePrecedente",                 // 83
    "NbTotalDAnalysesPourCettePhrase",   // 84
    "StatistiquesPourLaPhrase",          // 85
    "RangAnalyse",                       // 86
    "ModulateursDocument",               // 87
    "ModulateursCourriel",               // 88
};

// Mac Roman; the UTF-8 form of each text follows it.
constexpr const char* kTextes[kNbBulles] = {
    "Imprime cette fen\220tre",                              // 0 Imprime cette fenêtre
    "Chemin ou menu pr\216c\216dent/suivant",                // 1 Chemin ou menu précédent/suivant
    "Ouvre les dictionnaires sur le mot s\216lectionn\216",  // 2 Ouvre les dictionnaires sur le mot sélectionné
    "Change la taille des caract\217res\r(double-cliquez pour revenir au d\216faut)",  // 3 Change la taille des
                                                                                       // caractères / (double-cliquez
                                                                                       // pour revenir au défaut)
    "Vedette de recherche",                                                            // 4 Vedette de recherche
    "Copie le texte dans le presse-papier et ferme ce document",  // 5 Copie le texte dans le presse-papier et ferme ce
                                                                  // document
    "Reporte les corrections dans le texte original",             // 6 Reporte les corrections dans le texte original
    "Lance le correcteur",                                        // 7 Lance le correcteur
    "Variables de recherche",                                     // 8 Variables de recherche
    "Ouvre les guides en cherchant le mot s\216lectionn\216",  // 9 Ouvre les guides en cherchant le mot sélectionné
    "Affiche la planche illustr\216e du mot",                  // 10 Affiche la planche illustrée du mot
    "Remplace la s\216lection dans le texte par le mot ci-contre",  // 11 Remplace la sélection dans le texte par le mot
                                                                    // ci-contre
    "Bascule entre les modes d\325affichage de la liste",  // 12 Bascule entre les modes d’affichage de la liste
    "Choisir un mot au hasard dans le dictionnaire d\325Elvorin",  // 13 Choisir un mot au hasard dans le dictionnaire
                                                                   // d’Elvorin
    "N\325afficher que les sens principaux",                       // 14 N’afficher que les sens principaux
    "Afficher tous les exemples et sous-sens",                     // 15 Afficher tous les exemples et sous-sens
    "N\325afficher que la premi\217re ligne de chaque sens",  // 16 N’afficher que la première ligne de chaque sens
    "Afficher tous les sens au complet",                      // 17 Afficher tous les sens au complet
    "Masquer les locutions",                                  // 18 Masquer les locutions
    "Afficher les locutions",                                 // 19 Afficher les locutions
    "Masquer les cooccurrences",                              // 20 Masquer les cooccurrences
    "Afficher les cooccurrences",                             // 21 Afficher les cooccurrences
    "Cliquez sur le bouton pour obtenir les autres formes du mot",  // 22 Cliquez sur le bouton pour obtenir les autres
                                                                    // formes du mot
    "Affiche les hyponymes (synonymes de sens plus strict)",        // 23 Affiche les hyponymes (synonymes de sens plus
                                                                    // strict)
    "Affiche les hyperonymes (synonymes de sens plus g\216n\216ral)",  // 24 Affiche les hyperonymes (synonymes de sens
                                                                       // plus général)
    "Affiche l\325onomastique (noms propres)",                         // 25 Affiche l’onomastique (noms propres)
    "G\216n\217re les anagrammes en ajoutant un ou deux caract\217res",  // 26 Génère les anagrammes en ajoutant un ou
                                                                         // deux caractères
    "G\216n\217re les anagrammes en omettant un ou deux caract\217res",  // 27 Génère les anagrammes en omettant un ou
                                                                         // deux caractères
    "G\216n\217re des mots comportant des symboles ou de la ponctuation",  // 28 Génère des mots comportant des symboles
                                                                           // ou de la ponctuation
    "G\216n\217re tous les accents",                                       // 29 Génère tous les accents
    "G\216n\217re les formes fl\216chies",                                 // 30 Génère les formes fléchies
    "G\216n\217re des mots comportant des symboles ou de la ponctuation",  // 31 Génère des mots comportant des symboles
                                                                           // ou de la ponctuation
    "Ouvre le dictionnaire visuel",                         // 32 Ouvre le dictionnaire visuel
    "Parcourt le dictionnaire visuel planche par planche",  // 33 Parcourt le dictionnaire visuel planche par planche
    "Nom de la planche affich\216e",                        // 34 Nom de la planche affichée
    "Ajoute ou \216limine les formes masculines",           // 35 Ajoute ou élimine les formes masculines
    "Ajoute ou \216limine les formes f\216minines",         // 36 Ajoute ou élimine les formes féminines
    "Ajoute le mot ci-contre au dictionnaire personnel",    // 37 Ajoute le mot ci-contre au dictionnaire personnel
    "Duplique le mot s\216lectionn\216 du dictionnaire personnel",  // 38 Duplique le mot sélectionné du dictionnaire
                                                                    // personnel
    "Supprime le mot s\216lectionn\216 du dictionnaire personnel",  // 39 Supprime le mot sélectionné du dictionnaire
                                                                    // personnel
    "Ferme le dictionnaire personnel",                              // 40 Ferme le dictionnaire personnel
    "Applique la correction et passe \210 la suivante",             // 41 Applique la correction et passe à la suivante
    "D\216fait la correction et r\216tablit le texte original",     // 42 Défait la correction et rétablit le texte
                                                                    // original
    "Modifie le mot \210 la main",                                  // 43 Modifie le mot à la main
    "D\216sactive l\325alerte et passe \210 la suivante",           // 44 Désactive l’alerte et passe à la suivante
    "R\216active l\325alerte",                                      // 45 Réactive l’alerte
    "Ajoute le mot au dictionnaire personnel",                      // 46 Ajoute le mot au dictionnaire personnel
    "Passe \210 la d\216tection pr\216c\216dente ou suivante",  // 47 Passe à la détection précédente ou suivante
    "Ouvre les r\216glages ou le menu de r\216glages rapides",  // 48 Ouvre les réglages ou le menu de réglages rapides
    "Ouvre les guides en y cherchant la s\216lection",          // 49 Ouvre les guides en y cherchant la sélection
    "Affiche l\325analyse d\216taill\216e de la phrase",        // 50 Affiche l’analyse détaillée de la phrase
    "Affiche ou non les analyses partielles",                   // 51 Affiche ou non les analyses partielles
    "Affiche ou non les ambig\237it\216s",                      // 52 Affiche ou non les ambigüités
    "Affiche ou non les alertes",                               // 53 Affiche ou non les alertes
    "Affiche ou non les erreurs mineures",                      // 54 Affiche ou non les erreurs mineures
    "Surligne les sigles et les acronymes (\307O.N.U.\310, \307NASA\310)",  // 55 Surligne les sigles et les acronymes
                                                                            // («O.N.U.», «NASA»)
    "Surligne les sommes d\325argent (\30712 $\310, \3073,50 $\310)",  // 56 Surligne les sommes d’argent («12 $», «3,50
                                                                       // $»)
    "Surligne les pourcentages (\30715 %\310, \307dix pour cent\310)",  // 57 Surligne les pourcentages («15 %», «dix
                                                                        // pour cent»)
    "Surligne les quantit\216s pr\216cises (\307trois kilos\310, \30712 m\310)",  // 58 Surligne les quantités précises
                                                                                  // («trois kilos», «12 m»)
    "Surligne les quantit\216s floues (\307plusieurs\310, \307beaucoup\310)",  // 59 Surligne les quantités floues
                                                                               // («plusieurs», «beaucoup»)
    "Surligne les dates (\307le 3 mai\310, \307en 1998\310)",  // 60 Surligne les dates («le 3 mai», «en 1998»)
    "Surligne les expressions de temps relatives (\307hier\310, \307demain\310)",  // 61 Surligne les expressions de
                                                                                   // temps relatives («hier», «demain»)
    "Surligne les autres expressions de temps",     // 62 Surligne les autres expressions de temps
    "Surligne les adresses et les coordonn\216es",  // 63 Surligne les adresses et les coordonnées
    "Surligne les noms de lieux",                   // 64 Surligne les noms de lieux
    "Surligne les expressions de lieu relatives (\307ici\310, \307l\210-bas\310)",  // 65 Surligne les expressions de
                                                                                    // lieu relatives («ici», «là-bas»)
    "Surligne les autres expressions de lieu",  // 66 Surligne les autres expressions de lieu
    "Distance, en nombre de mots, \210 l\325int\216rieur de laquelle le filtre signale une r\216p\216tition",  // 67
                                                                                                               // Distance,
                                                                                                               // en
                                                                                                               // nombre
                                                                                                               // de
                                                                                                               // mots,
                                                                                                               // à
                                                                                                               // l’intérieur
                                                                                                               // de
                                                                                                               // laquelle
                                                                                                               // le
                                                                                                               // filtre
                                                                                                               // signale
                                                                                                               // une
                                                                                                               // répétition
    "Signale ou non les r\216p\216titions de mots de la m\220me famille",  // 68 Signale ou non les répétitions de mots
                                                                           // de la même famille
    "Seuil, en nombre de mots, \210 compter duquel le filtre consid\217rera une phrase comme longue",  // 69 Seuil, en
                                                                                                       // nombre de
                                                                                                       // mots, à
                                                                                                       // compter duquel
                                                                                                       // le filtre
                                                                                                       // considèrera
                                                                                                       // une phrase
                                                                                                       // comme longue
    "Surligne les phrases sans verbe conjugu\216",         // 70 Surligne les phrases sans verbe conjugué
    "R\217gle la sensibilit\216 du filtre s\216mantique",  // 71 Règle la sensibilité du filtre sémantique
    "Surligne les abr\216viations et les symboles d\325unit\216s de mesure",  // 72 Surligne les abréviations et les
                                                                              // symboles d’unités de mesure
    "Ne cherche que des mots entiers",                                        // 73 Ne cherche que des mots entiers
    "Respecte les majuscules et les minuscules dans la recherche",  // 74 Respecte les majuscules et les minuscules dans
                                                                    // la recherche
    "Cherche aussi les formes fl\216chies du mot",                  // 75 Cherche aussi les formes fléchies du mot
    "Exclut les citations de la recherche",                         // 76 Exclut les citations de la recherche
    "R\217gle la sensibilit\216 de la d\216tection des mots rares",  // 77 Règle la sensibilité de la détection des mots
                                                                     // rares
    "Affiche les occurrences de ce prisme de correction",    // 78 Affiche les occurrences de ce prisme de correction
    "Affiche les occurrences de ce prisme d\325inspection",  // 79 Affiche les occurrences de ce prisme d’inspection
    "Masque ou montre cette cat\216gorie",                   // 80 Masque ou montre cette catégorie
    "Ouvre l\325article des guides qui traite de cette d\216tection",  // 81 Ouvre l’article des guides qui traite de
                                                                       // cette détection
    "Affiche l\325analyse suivante",                                   // 82 Affiche l’analyse suivante
    "Affiche l\325analyse pr\216c\216dente",                           // 83 Affiche l’analyse précédente
    "Nombre total d\325analyses de cette phrase",                      // 84 Nombre total d’analyses de cette phrase
    "Affiche les statistiques de la phrase",                           // 85 Affiche les statistiques de la phrase
    "Rang de l\325analyse affich\216e",                                // 86 Rang de l’analyse affichée
    "Affiche/masque les d\216tections de votre choix dans vos documents",  // 87 Affiche/masque les détections de votre
                                                                           // choix dans vos documents
    "Affiche/masque les d\216tections de votre choix dans vos courriels",  // 88 Affiche/masque les détections de votre
                                                                           // choix dans vos courriels
};

bool EstEntree(int n)
{
    return n >= 0 && n < kNbBulles;
}

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

UniChaine DonneNomBulle(int n)
{
    return EstEntree(n) ? UniChaine(kNoms[n], UniChaine::kCodageMacRoman, -1) : UniChaine();
}

UniChaine DonneTexteBulle(int n)
{
    return EstEntree(n) ? UniChaine(kTextes[n], UniChaine::kCodageMacRoman, -1) : UniChaine();
}

std::map<std::string, std::string> DonneDictionnaireBulles(int premiere, int derniere)
{
    std::map<std::string, std::string> dictionnaire;
    for (int n = std::max(premiere, 0); n <= std::min(derniere, kNbBulles - 1); ++n) {
        dictionnaire.emplace(Utf8(DonneNomBulle(n)), Utf8(DonneTexteBulle(n)));
    }
    return dictionnaire;
}

std::map<std::string, std::string> DonneDictionnaireBullesFiltres()
{
    return DonneDictionnaireBulles(kPremiereBulleFiltres, kDerniereBulleFiltres);
}
