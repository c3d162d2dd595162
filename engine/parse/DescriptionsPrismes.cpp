/*
 * Answers lookups of short French help sentences from one constant table, by description index or
 * by prism number. A prism lookup goes through its info record for the description index, then
 * through the index lookup, so both entry points share a single bounds test and a single fallback.
 * The position of a string in the table is its index: nothing else ties a text to the prisms that
 * use it, and the number at the end of each row is only a reading aid. There is no mutable state
 * and no set-up call in this code. The pointers handed out refer to string literals, which last
 * for the whole program and must be neither freed nor written to.
 */
#include "engine/parse/DescriptionsPrismes.h"

#include "engine/parse/TableInfoPrismes.h"

namespace {

// Indexed by description index: the two families' texts first written for
// the tree (4, the modulators; 158, the favourites) and one per family of
// prisms. The inspection families share one text per group.
const char* const kDescriptions[kNbDescriptionsPrismes] = {
    "",                                                                                                        // 0
    "Signale les pièces jointes annoncées dans un courriel mais absentes.",                                    // 1
    "Affiche les détections du correcteur, classées par famille d’erreurs et d’alertes.",                      // 2
    "Affiche toutes les détections du texte, sans filtre.",                                                    // 3
    "Affiche ou masque les erreurs mineures, les alertes, les ambigüités ou les analyses partielles.",         // 4
    "N’affiche que les erreurs d’orthographe : graphie, accents, majuscules, homonymes et accords de forme.",  // 5
    "Regroupe les détections par classe et par sous-classe pour n’en afficher qu’une famille.",                // 6
    "N’affiche que les erreurs, toutes classes confondues.",                                                   // 7
    "N’affiche que les mots mal orthographiés dans leur graphie.",                                             // 8
    "N’affiche que les accents et autres signes diacritiques oubliés ou fautifs.",                             // 9
    "N’affiche que les terminaisons de verbes mal orthographiées.",                                            // 10
    "N’affiche que les majuscules oubliées ou en trop.",                                                       // 11
    "N’affiche que les traits d’union oubliés ou en trop.",                                                    // 12
    "N’affiche que les homonymes employés l’un pour l’autre.",                                                 // 13
    "N’affiche que les formes fléchies fautives : pluriels, féminins et formes verbales.",                     // 14
    "N’affiche que les mots mal découpés, soudés ou séparés à tort.",                                          // 15
    "N’affiche que les graphies contraires au choix de rectifications de l’orthographe.",                      // 16
    "N’affiche que les erreurs de vocabulaire : anglicismes, impropriétés, pléonasmes, paronymes.",            // 17
    "N’affiche que les anglicismes à remplacer par un mot français.",                                          // 18
    "N’affiche que les mots employés dans un sens qui n’est pas le leur.",                                     // 19
    "N’affiche que les pléonasmes, qui disent deux fois la même chose.",                                       // 20
    "N’affiche que les paronymes, mots voisins de forme confondus.",                                           // 21
    "N’affiche que les confusions entre mots ou expressions proches.",                                         // 22
    "N’affiche que les mots que le lexique ne connaît pas.",                                                   // 23
    "N’affiche que les erreurs de grammaire : accords et formes des mots dans la phrase.",                     // 24
    "N’affiche que les accords fautifs des noms.",                                                             // 25
    "N’affiche que les accords fautifs des participes passés.",                                                // 26
    "N’affiche que les accords et formes fautifs des verbes.",                                                 // 27
    "N’affiche que les accords fautifs des adjectifs.",                                                        // 28
    "N’affiche que les accords fautifs des numéraux.",                                                         // 29
    "N’affiche que les accords fautifs de « tout ».",                                                          // 30
    "N’affiche que les formes fautives des pronoms.",                                                          // 31
    "N’affiche que les erreurs de construction de la phrase.",                                                 // 32
    "N’affiche que les verbes mal construits avec leurs compléments.",                                         // 33
    "N’affiche que les pronoms mal placés ou mal choisis.",                                                    // 34
    "N’affiche que les prépositions fautives, manquantes ou en trop.",                                         // 35
    "N’affiche que les négations incomplètes ou mal construites.",                                             // 36
    "N’affiche que les interrogations mal construites.",                                                       // 37
    "N’affiche que les propositions relatives mal construites.",                                               // 38
    "N’affiche que les corrélations mal construites, comme « plus… plus ».",                                   // 39
    "N’affiche que les liaisons et élisions fautives.",                                                        // 40
    "N’affiche que les déterminants fautifs, manquants ou en trop.",                                           // 41
    "N’affiche que les autres erreurs de construction.",                                                       // 42
    "N’affiche que les erreurs de ponctuation.",                                                               // 43
    "N’affiche que les virgules fautives autour des coordinations.",                                           // 44
    "N’affiche que les virgules oubliées là où elles sont obligatoires.",                                      // 45
    "N’affiche que les virgules placées là où elles sont interdites.",                                         // 46
    "N’affiche que les points finaux oubliés ou fautifs.",                                                     // 47
    "N’affiche que les erreurs de rédaction : lettres, abréviations, adresses, dates et nombres.",             // 48
    "N’affiche que les erreurs des formules de lettre.",                                                       // 49
    "N’affiche que les abréviations mal écrites.",                                                             // 50
    "N’affiche que les adresses mal écrites.",                                                                 // 51
    "N’affiche que les dates et les heures mal écrites.",                                                      // 52
    "N’affiche que les montants et les symboles monétaires mal écrits.",                                       // 53
    "N’affiche que les nombres mal écrits.",                                                                   // 54
    "N’affiche que les erreurs de typographie.",                                                               // 55
    "N’affiche que les espaces oubliées ou en trop.",                                                          // 56
    "N’affiche que les espaces insécables oubliées.",                                                          // 57
    "N’affiche que les tirets et traits d’union confondus.",                                                   // 58
    "N’affiche que les guillemets mal choisis ou mal appariés.",                                               // 59
    "N’affiche que les parenthèses et crochets mal appariés.",                                                 // 60
    "N’affiche que les alertes, ces passages douteux à vérifier.",                                             // 61
    "N’affiche que les alertes d’orthographe.",                                                                // 62
    "N’affiche que les homonymes possiblement confondus.",                                                     // 63
    "N’affiche que les majuscules douteuses.",                                                                 // 64
    "N’affiche que les terminaisons de verbes douteuses.",                                                     // 65
    "N’affiche que les autres alertes d’orthographe.",                                                         // 66
    "N’affiche que les alertes de vocabulaire.",                                                               // 67
    "N’affiche que les mots d’un niveau de langue à surveiller.",                                              // 68
    "N’affiche que les régionalismes.",                                                                        // 69
    "N’affiche que les anglicismes possibles.",                                                                // 70
    "N’affiche que les paronymes possiblement confondus.",                                                     // 71
    "N’affiche que les mots dont le sens est peut-être mal choisi.",                                           // 72
    "N’affiche que les mots peut-être inconnus ou mal écrits.",                                                // 73
    "N’affiche que les autres alertes de vocabulaire.",                                                        // 74
    "N’affiche que les alertes de grammaire.",                                                                 // 75
    "N’affiche que les accords douteux des noms.",                                                             // 76
    "N’affiche que les accords douteux des adjectifs.",                                                        // 77
    "N’affiche que les formes douteuses des verbes.",                                                          // 78
    "N’affiche que les accords douteux des participes passés.",                                                // 79
    "N’affiche que les formes douteuses des pronoms.",                                                         // 80
    "N’affiche que les alertes de construction de la phrase.",                                                 // 81
    "N’affiche que les constructions de verbes douteuses.",                                                    // 82
    "N’affiche que les pronoms dont l’emploi est douteux.",                                                    // 83
    "N’affiche que les prépositions douteuses.",                                                               // 84
    "N’affiche que les négations douteuses.",                                                                  // 85
    "N’affiche que les autres alertes de construction.",                                                       // 86
    "N’affiche que les alertes de ponctuation.",                                                               // 87
    "N’affiche que les virgules douteuses.",                                                                   // 88
    "N’affiche que les points douteux.",                                                                       // 89
    "N’affiche que les alertes de rédaction.",                                                                 // 90
    "N’affiche que les adresses douteuses.",                                                                   // 91
    "N’affiche que les autres alertes de rédaction.",                                                          // 92
    "N’affiche que les alertes de typographie.",                                                               // 93
    "N’affiche que les signes doubles peut-être mal appariés.",                                                // 94
    "N’affiche que les autres alertes de typographie.",                                                        // 95
    "N’affiche que les erreurs trouvées dans des phrases analysées en partie seulement.",                      // 96
    "Met en valeur les traits du texte à revoir : style, logique, sémantique, lexique.",                       // 97
    "Surligne qui agit, combien, quand et où.",                                                                // 98
    "Surligne les personnes et les êtres nommés ou désignés.",                                                 // 99
    "Surligne les quantités et les mesures.",                                                                  // 100
    "Surligne les indications de temps.",                                                                      // 101
    "Surligne les indications de lieu.",                                                                       // 102
    "Surligne les paroles rapportées et leurs locuteurs.",                                                     // 103
    "Surligne ce qui alourdit le style.",                                                                      // 104
    "Surligne les mots répétés à faible distance.",                                                            // 105
    "Surligne les phrases trop longues.",                                                                      // 106
    "Surligne les phrases sans verbe conjugué.",                                                               // 107
    "Surligne les propositions à la voix passive.",                                                            // 108
    "Surligne les propositions négatives.",                                                                    // 109
    "Surligne les propositions impersonnelles.",                                                               // 110
    "Surligne les propositions participiales.",                                                                // 111
    "Surligne les mots selon leur force et leur ton.",                                                         // 112
    "Surligne les mots de sens faible.",                                                                       // 113
    "Surligne les mots de sens fort.",                                                                         // 114
    "Surligne les mots de ton négatif.",                                                                       // 115
    "Surligne les mots de ton positif.",                                                                       // 116
    "Surligne les mots à surveiller dans le vocabulaire.",                                                     // 117
    "Surligne les mots rares.",                                                                                // 118
    "Surligne les mots que le lexique ne connaît pas.",                                                        // 119
    "Surligne les verbes ternes, comme « faire » ou « avoir ».",                                               // 120
    "Surligne les mots d’un niveau de langue marqué.",                                                         // 121
    "Surligne les mots très familiers.",                                                                       // 122
    "Surligne les mots familiers.",                                                                            // 123
    "Surligne les mots argotiques.",                                                                           // 124
    "Surligne les mots soutenus.",                                                                             // 125
    "Surligne les mots archaïques.",                                                                           // 126
    "Surligne les mots propres à une région de la francophonie.",                                              // 127
    "Surligne les mots propres aux Antilles.",                                                                 // 128
    "Surligne les mots propres à la Belgique.",                                                                // 129
    "Surligne les mots propres à une région de France.",                                                       // 130
    "Surligne les mots propres au Québec.",                                                                    // 131
    "Surligne les mots propres à la Suisse.",                                                                  // 132
    "Surligne les mots propres à d’autres régions.",                                                           // 133
    "Surligne les abréviations.",                                                                              // 134
    "Surligne ce qui articule le raisonnement.",                                                               // 135
    "Surligne les mots charnières qui lient les idées.",                                                       // 136
    "Surligne les passages entre guillemets.",                                                                 // 137
    "Surligne les incises.",                                                                                   // 138
    "Affiche les mesures du texte : tailles, performances, mots, temps et catégories.",                        // 139
    "Affiche la taille du texte en caractères, mots et phrases.",                                              // 140
    "Affiche la durée et la vitesse de l’analyse.",                                                            // 141
    "Surligne les mots les plus fréquents du texte ; choisissez-les dans la liste.",                           // 142
    "Surligne les mots selon leur origine et leur langue d’emprunt.",                                          // 143
    "Affiche la répartition des verbes entre présent, passé et futur.",                                        // 144
    "Surligne les verbes au présent.",                                                                         // 145
    "Surligne les verbes au passé.",                                                                           // 146
    "Surligne les verbes au futur.",                                                                           // 147
    "Affiche la répartition des mots entre leurs catégories.",                                                 // 148
    "Surligne les mots selon leur catégorie, leur groupe, leur fonction ou leur forme.",                       // 149
    "Surligne les mots de la catégorie grammaticale choisie.",                                                 // 150
    "Surligne les groupes de mots du genre choisi.",                                                           // 151
    "Surligne les mots ou les groupes de la fonction choisie.",                                                // 152
    "Surligne les verbes du mode et du temps choisis.",                                                        // 153
    "Surligne les mots du genre choisi.",                                                                      // 154
    "Surligne les mots touchés par les rectifications de l’orthographe.",                                      // 155
    "Surligne toutes les formes du mot que vous tapez.",                                                       // 156
    "",                                                                                                        // 157
    "Glissez ici vos filtres favoris pour y accéder encore plus rapidement.",                                  // 158
};

}  // namespace

// Takes any int, negative ones included, and turns it into a pointer that can be read as a C
// string. This holds as long as the table has an initialiser for every slot: the array is sized by
// kNbDescriptionsPrismes, so raising that constant without adding a row would leave a null pointer
// in the last slot, and this function would return it as it is. Adding a row without raising the
// constant does not compile. Inserting or removing a row in the middle shifts every later text, so
// the noAide values that point past it would have to move too.
const char* DonneDescriptionPrisme(int index)
{
    // Both bounds are tested before the table is read, since the conditional operator evaluates
    // only the branch it chooses. With 159 entries, 158 is the last index that reads the table
    // (the favourites text), while 159 and -1 take the fallback without touching it. Index 157
    // passes the test and still gives an empty text, because its row is empty, as does index 0. A
    // caller therefore cannot tell an index out of range from one that has no text, and should
    // test the first character, not the pointer, to know whether there is something to show.
    return index >= 0 && index < kNbDescriptionsPrismes ? kDescriptions[index] : "";
}

// Works in two steps, prism number to info record, then noAide to text. The prism number and the
// description index are separate numberings, so a prism number must not be passed straight to
// DonneDescriptionPrisme: it would often fall inside the table and silently give the text of
// another family. Several prisms may carry the same noAide and then get the very same pointer,
// which is how the inspection families share one text per group.
const char* DonneDescriptionDuPrisme(int prisme)
{
    // The range of prism numbers is not tested here: it is left to DonneInfoPrisme, whose null
    // result stands for a number without a record. A change in the number of prisms thus needs no
    // edit in this function.
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    // The null test has to come before noAide is read, as there is no record to read it from
    // otherwise. A record that exists still goes through the bounds test of
    // DonneDescriptionPrisme, so a noAide outside the table gives an empty text instead of a read
    // past its end. For example, a record whose noAide is 106 gives the sentence about overlong
    // sentences, and one whose noAide is 0 gives the same empty result as a prism without a
    // record.
    return info != nullptr ? DonneDescriptionPrisme(info->noAide) : "";
}
