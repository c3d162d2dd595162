/*
 * Turns the tag of a settings control, with the position chosen in it where that matters, into the
 * French help text to show. A sorted list ties a tag to a place in the text table, which is either
 * the text itself or the start of a run with one text per choice. The lookup searches the list,
 * moves along the run if the entry asks for it, and returns a pointer from the text table; an
 * unknown tag ends at a general hint, not an error. Both tables are constant and no state is kept,
 * so calls may come in any order.
 */
#include "settings/DescriptionsReglages.h"

#include <algorithm>
#include <iterator>

#include "base/bytes/LitteralMacRoman.h"

namespace {

// The help texts, indexed from 0. For a three-state alert control, three
// texts in a row describe its choices: does not flag; flags only the
// expressions that always belong to the kind; flags every expression that
// may belong to it.
const char* const kTextes[kNbDescriptionsReglages] = {
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,              // 0
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,              // 1
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,              // 2
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,              // 3
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,              // 4
    "Cliquez ici pour remettre les valeurs de défaut sur le panneau courant."_mr,  // 5
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,              // 6
    "Cliquez ici pour choisir un jeu prédéfini de réglages.\vR\vR\vGAttention !\vg Chaque jeu modifie un ensemble de réglages sur plusieurs panneaux."_mr,  // 7
    "Cliquez ici pour appliquer les valeurs conseillées au panneau courant, selon votre profil d’auteur."_mr,     // 8
    "Cochée, cette case indique que les réglages actuels correspondent aux valeurs conseillées."_mr,              // 9
    "Cochée, cette case indique que les réglages actuels correspondent au jeu qui donne le moins d’alertes."_mr,  // 10
    "Cochée, cette case indique que les réglages actuels correspondent au jeu intermédiaire d’alertes."_mr,       // 11
    "Considère chaque retour de chariot comme la fin d’une phrase, même sans ponctuation finale."_mr,             // 12
    "Considère chaque retour de chariot comme la fin d’un paragraphe."_mr,                                        // 13
    "Filtre les détections : n’affiche que celles des familles que vous avez choisies."_mr,                       // 14
    "Marque dans le texte les mots que vous avez demandé au correcteur de ne plus signaler."_mr,                  // 15
    "Tolère «2eme» et «2ème» pour «2e»."_mr,                                                                      // 16
    "Tolère les titres et les noms de métiers non féminisés (ex.: «madame le directeur»)."_mr,                    // 17
    "Tolère l’absence du «ne» de la négation (ex.: «je sais pas»)."_mr,                                           // 18
    "Tolère «SM» tel quel, sans le signaler comme abréviation fautive."_mr,                                       // 19
    "Exige le point d’interrogation après une question à la forme affirmative."_mr,                               // 20
    "Tolère une question à la forme affirmative terminée par un point."_mr,                                       // 21
    "Signale les régionalismes, c’est-à-dire les mots et expressions propres à une région de la francophonie."_mr,  // 22
    "Indiquez si le français n’est pas votre langue maternelle; le correcteur adapte alors ses valeurs conseillées."_mr,  // 23
    "Indiquez votre habileté à l’écrit; le correcteur adapte ses valeurs conseillées en conséquence."_mr,  // 24
    "Habileté à l’écrit : faible. Le correcteur vous donnera davantage d’explications et d’alertes."_mr,   // 25
    "Habileté à l’écrit : moyenne."_mr,                                                                    // 26
    "Habileté à l’écrit : élevée. Le correcteur se limitera aux alertes les plus utiles."_mr,              // 27
    "Ne signale pas les belgicismes (expressions propres à la Belgique; ex.: «savonnée» pour «eau savonneuse»)."_mr,  // 28
    "Signale seulement les belgicismes qui appartiennent toujours à cette catégorie (ex.: «savonnée» pour «eau savonneuse»)."_mr,  // 29
    "Signale tous les belgicismes, y compris les expressions qui n’en sont un que dans certains contextes."_mr,  // 30
    "Ne signale pas les francismes (expressions propres à la France)."_mr,                                       // 31
    "Signale seulement les francismes qui appartiennent toujours à cette catégorie (expressions propres à la France)."_mr,  // 32
    "Signale tous les francismes, y compris les expressions qui n’en sont un que dans certains contextes."_mr,  // 33
    "Ne signale pas les québécismes (expressions propres au Québec)."_mr,                                       // 34
    "Signale seulement les québécismes qui appartiennent toujours à cette catégorie (expressions propres au Québec)."_mr,  // 35
    "Signale tous les québécismes, y compris les expressions qui n’en sont un que dans certains contextes."_mr,  // 36
    "Ne signale pas les helvétismes (expressions propres à la Suisse)."_mr,                                      // 37
    "Signale seulement les helvétismes qui appartiennent toujours à cette catégorie (expressions propres à la Suisse)."_mr,  // 38
    "Signale tous les helvétismes, y compris les expressions qui n’en sont un que dans certains contextes."_mr,  // 39
    "Ne signale pas les régionalismes des autres régions (expressions propres à d’autres régions de la francophonie)."_mr,  // 40
    "Signale seulement les régionalismes des autres régions qui appartiennent toujours à cette catégorie (expressions propres à d’autres régions de la francophonie)."_mr,  // 41
    "Signale tous les régionalismes des autres régions, y compris les expressions qui n’en sont un que dans certains contextes."_mr,  // 42
    "Ne signale pas les antillanismes (expressions propres aux Antilles)."_mr,  // 43
    "Signale seulement les antillanismes qui appartiennent toujours à cette catégorie (expressions propres aux Antilles)."_mr,  // 44
    "Signale tous les antillanismes, y compris les expressions qui n’en sont un que dans certains contextes."_mr,  // 45
    "Tient compte de votre profil d’auteur (origine, habileté, langue maternelle) pour proposer les valeurs conseillées."_mr,  // 46
    "Genre du pronom «je» : masculin ou féminin, selon le contexte."_mr,                              // 47
    "Genre du pronom «je» : masculin. Les accords qui s’y rapportent sont vérifiés au masculin."_mr,  // 48
    "Genre du pronom «je» : féminin. Les accords qui s’y rapportent sont vérifiés au féminin."_mr,    // 49
    "Genre du pronom «tu» : masculin ou féminin, selon le contexte."_mr,                              // 50
    "Genre du pronom «tu» : masculin. Les accords qui s’y rapportent sont vérifiés au masculin."_mr,  // 51
    "Genre du pronom «tu» : féminin. Les accords qui s’y rapportent sont vérifiés au féminin."_mr,    // 52
    "Genre et nombre du pronom «nous» : selon le contexte."_mr,                                       // 53
    "Pronom «nous» au masculin ou au féminin pluriel."_mr,                                            // 54
    "Pronom «nous» au masculin pluriel."_mr,                                                          // 55
    "Pronom «nous» au singulier (pluriel de modestie), au masculin."_mr,                              // 56
    "Pronom «nous» au singulier (pluriel de modestie), au féminin."_mr,                               // 57
    "Genre et nombre du pronom «vous» : selon le contexte."_mr,                                       // 58
    "Pronom «vous» au masculin ou au féminin pluriel."_mr,                                            // 59
    "Pronom «vous» au masculin pluriel."_mr,                                                          // 60
    "Pronom «vous» au singulier (vouvoiement), au masculin."_mr,                                      // 61
    "Pronom «vous» au singulier (vouvoiement), au féminin."_mr,                                       // 62
    "Ne signale pas les archaïsmes."_mr,                                                              // 63
    "Signale seulement les archaïsmes qui appartiennent toujours à cette catégorie."_mr,              // 64
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les archaïsmes, selon le contexte."_mr,  // 65
    "Ne signale pas les mots et tournures littéraires."_mr,                                                  // 66
    "Signale seulement les mots et tournures littéraires qui appartiennent toujours à cette catégorie."_mr,  // 67
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les mots et tournures littéraires, selon le contexte."_mr,  // 68
    "Ne signale pas les mots et tournures familiers."_mr,                                                  // 69
    "Signale seulement les mots et tournures familiers qui appartiennent toujours à cette catégorie."_mr,  // 70
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les mots et tournures familiers, selon le contexte."_mr,  // 71
    "Ne signale pas les mots vulgaires."_mr,                                                  // 72
    "Signale seulement les mots vulgaires qui appartiennent toujours à cette catégorie."_mr,  // 73
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les mots vulgaires, selon le contexte."_mr,  // 74
    "Ne signale pas les mots argotiques."_mr,                                                  // 75
    "Signale seulement les mots argotiques qui appartiennent toujours à cette catégorie."_mr,  // 76
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les mots argotiques, selon le contexte."_mr,  // 77
    "Signale les mots et expressions qui appartiennent à un niveau de langue particulier."_mr,                    // 78
    "Signale les mots inconvenants (jurons, mots scatologiques, sexuels ou violents)."_mr,                        // 79
    "Ne signale pas les jurons."_mr,                                                                              // 80
    "Signale seulement les jurons qui appartiennent toujours à cette catégorie."_mr,                              // 81
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les jurons, selon le contexte."_mr,  // 82
    "Ne signale pas les mots scatologiques."_mr,                                                                  // 83
    "Signale seulement les mots scatologiques qui appartiennent toujours à cette catégorie."_mr,                  // 84
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les mots scatologiques, selon le contexte."_mr,  // 85
    "Ne signale pas les mots à connotation sexuelle."_mr,                                                  // 86
    "Signale seulement les mots à connotation sexuelle qui appartiennent toujours à cette catégorie."_mr,  // 87
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les mots à connotation sexuelle, selon le contexte."_mr,  // 88
    "Ne signale pas les mots violents."_mr,                                                  // 89
    "Signale seulement les mots violents qui appartiennent toujours à cette catégorie."_mr,  // 90
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les mots violents, selon le contexte."_mr,  // 91
    "Signale les mots et expressions qui peuvent offenser une personne ou un groupe."_mr,           // 92
    "Ne signale pas les expressions sexistes."_mr,                                                  // 93
    "Signale seulement les expressions sexistes qui appartiennent toujours à cette catégorie."_mr,  // 94
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les expressions sexistes, selon le contexte."_mr,  // 95
    "Ne signale pas les expressions racistes."_mr,                                                  // 96
    "Signale seulement les expressions racistes qui appartiennent toujours à cette catégorie."_mr,  // 97
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les expressions racistes, selon le contexte."_mr,  // 98
    "Ne signale pas les injures."_mr,                                                  // 99
    "Signale seulement les injures qui appartiennent toujours à cette catégorie."_mr,  // 100
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les injures, selon le contexte."_mr,  // 101
    "Ne signale pas les termes dépréciatifs qui visent un métier."_mr,  // 102
    "Signale seulement les termes dépréciatifs qui visent un métier qui appartiennent toujours à cette catégorie."_mr,  // 103
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les termes dépréciatifs qui visent un métier, selon le contexte."_mr,  // 104
    "Ne signale pas les termes dépréciatifs qui visent une classe sociale."_mr,  // 105
    "Signale seulement les termes dépréciatifs qui visent une classe sociale qui appartiennent toujours à cette catégorie."_mr,  // 106
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les termes dépréciatifs qui visent une classe sociale, selon le contexte."_mr,  // 107
    "Ne signale pas les termes dépréciatifs qui visent une opinion politique."_mr,  // 108
    "Signale seulement les termes dépréciatifs qui visent une opinion politique qui appartiennent toujours à cette catégorie."_mr,  // 109
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les termes dépréciatifs qui visent une opinion politique, selon le contexte."_mr,  // 110
    "Ne signale pas les expressions homophobes."_mr,                                                  // 111
    "Signale seulement les expressions homophobes qui appartiennent toujours à cette catégorie."_mr,  // 112
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les expressions homophobes, selon le contexte."_mr,  // 113
    "Ne signale pas les termes péjoratifs qui visent une personne."_mr,  // 114
    "Signale seulement les termes péjoratifs qui visent une personne qui appartiennent toujours à cette catégorie."_mr,  // 115
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les termes péjoratifs qui visent une personne, selon le contexte."_mr,  // 116
    "Ne signale pas les termes péjoratifs qui visent une chose."_mr,  // 117
    "Signale seulement les termes péjoratifs qui visent une chose qui appartiennent toujours à cette catégorie."_mr,  // 118
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les termes péjoratifs qui visent une chose, selon le contexte."_mr,  // 119
    "Signale les mots qui risquent d’être confondus avec d’autres."_mr,  // 120
    "Ne signale pas les homonymes qui risquent d’être confondus."_mr,    // 121
    "Signale seulement les homonymes qui risquent d’être confondus qui appartiennent toujours à cette catégorie."_mr,  // 122
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les homonymes qui risquent d’être confondus, selon le contexte."_mr,  // 123
    "Ne signale pas les paronymes (mots de forme voisine, comme «conjecture» et «conjoncture»)."_mr,  // 124
    "Signale seulement les paronymes (mots de forme voisine, comme «conjecture» et «conjoncture») qui appartiennent toujours à cette catégorie."_mr,  // 125
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les paronymes (mots de forme voisine, comme «conjecture» et «conjoncture»), selon le contexte."_mr,  // 126
    "Ne signale pas les confusions de sens."_mr,                                                  // 127
    "Signale seulement les confusions de sens qui appartiennent toujours à cette catégorie."_mr,  // 128
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les confusions de sens, selon le contexte."_mr,  // 129
    "Ne signale pas les confusions diverses."_mr,                                                  // 130
    "Signale seulement les confusions diverses qui appartiennent toujours à cette catégorie."_mr,  // 131
    "Signale toutes les expressions qui peuvent appartenir à la catégorie de les confusions diverses, selon le contexte."_mr,  // 132
    "Signale les anglicismes, c’est-à-dire les mots et expressions empruntés à l’anglais."_mr,            // 133
    "Remplace les anglicismes par l’équivalent français dans les suggestions de correction."_mr,          // 134
    "Signale les calques de l’anglais (expressions traduites mot à mot de l’anglais)."_mr,                // 135
    "Remplace les calques par l’équivalent français dans les suggestions de correction."_mr,              // 136
    "Signale les faux amis (mots français employés dans le sens d’un mot anglais de forme voisine)."_mr,  // 137
    "Ne signale pas les mots rares."_mr,                                                                  // 138
    "Signale les mots très rares, qui sont souvent des fautes de frappe."_mr,                             // 139
    "Signale tous les mots rares, qui peuvent cacher une faute de frappe."_mr,                            // 140
    "Signale les expressions anglaises dans un texte français."_mr,                                       // 141
    "Signale les emprunts à l’anglais critiqués par les ouvrages de référence."_mr,                       // 142
    "Ne signale pas les endroits où une virgule pourrait être requise."_mr,                               // 143
    "Signale les endroits où une virgule est requise dans les contextes les plus sûrs."_mr,               // 144
    "Signale tous les endroits où une virgule pourrait être requise, quel que soit le contexte."_mr,      // 145
    "Signale la virgule manquante ou superflue devant «mais» et «car»."_mr,                               // 146
    "Signale les guillemets qui ne suivent pas la norme choisie."_mr,                                     // 147
    "Applique la norme typographique des guillemets : guillemets français, puis anglais à l’intérieur d’une citation."_mr,  // 148
    "Tolère les guillemets français («»)."_mr,                                                                   // 149
    "Tolère les guillemets anglais (“”)."_mr,                                                                    // 150
    "Signale les guillemets, selon les choix de la boite «Guillemets»."_mr,                                      // 151
    "Tolère les guillemets anglais simples (‘’)."_mr,                                                            // 152
    "Tolère les guillemets droits (\")."_mr,                                                                     // 153
    "Signale les guillemets mal jumelés (guillemet ouvrant sans guillemet fermant, ou l’inverse)."_mr,           // 154
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,                                            // 155
    "Accepte la virgule après un numéro de porte, qu’elle soit présente ou non (ex.: «12, rue des Lilas»)."_mr,  // 156
    "Demande une virgule après le numéro de porte (ex.: «12, rue des Lilas»)."_mr,                               // 157
    "Demande d’enlever la virgule après le numéro de porte (ex.: «12 rue des Lilas»)."_mr,                       // 158
    "Signale les mots inconnus du dictionnaire."_mr,                                                             // 159
    "Signale les mots inconnus qui commencent par une majuscule, la première fois seulement."_mr,                // 160
    "Signale les majuscules facultatives."_mr,                                                                   // 161
    "Signale les noms d’habitants (gentilés) écrits sans majuscule, et les adjectifs qui en prennent une à tort."_mr,  // 162
    "Tolère les majuscules non accentuées (ex.: «Etat» pour «État»)."_mr,                                        // 163
    "Tolère la majuscule après un deux-points."_mr,                                                              // 164
    "Tolère les majuscules inhabituelles, à l’intérieur d’un mot ou d’un titre."_mr,                             // 165
    "Corrige les espaces superflues (deux espaces de suite, espace en début de paragraphe)."_mr,                 // 166
    "Corrige les espaces autour des signes de ponctuation selon les choix ci-dessous."_mr,                       // 167
    "Corrige les espaces à l’intérieur des signes qui vont par paires (parenthèses, crochets, guillemets)."_mr,  // 168
    "Espace avant le point-virgule : aucune espace."_mr,                                                         // 169
    "Espace avant le point-virgule : espace insécable."_mr,                                                      // 170
    "Espace avant le point-virgule : espace fine insécable."_mr,                                                 // 171
    "Espace avant le point-virgule : espace justifiante."_mr,                                                    // 172
    "Espace avant le point-virgule : laisser tel quel."_mr,                                                      // 173
    "Espace avant le signe de pourcentage : aucune espace."_mr,                                                  // 174
    "Espace avant le signe de pourcentage : espace insécable."_mr,                                               // 175
    "Espace avant le signe de pourcentage : espace fine insécable."_mr,                                          // 176
    "Espace avant le signe de pourcentage : laisser tel quel."_mr,                                               // 177
    "Espace avant les symboles monétaires : aucune espace."_mr,                                                  // 178
    "Espace avant les symboles monétaires : espace insécable."_mr,                                               // 179
    "Espace avant les symboles monétaires : espace fine insécable."_mr,                                          // 180
    "Espace avant les symboles monétaires : laisser tel quel."_mr,                                               // 181
    "Espace avant les unités de mesure : aucune espace."_mr,                                                     // 182
    "Espace avant les unités de mesure : espace insécable."_mr,                                                  // 183
    "Espace avant les unités de mesure : laisser tel quel."_mr,                                                  // 184
    "Espace dans les nombres de quatre chiffres (ex.: «2 000») : aucune espace."_mr,                             // 185
    "Espace dans les nombres de quatre chiffres (ex.: «2 000») : espace insécable."_mr,                          // 186
    "Espace dans les nombres de quatre chiffres (ex.: «2 000») : espace fine insécable."_mr,                     // 187
    "Espace dans les nombres de quatre chiffres (ex.: «2 000») : espace justifiante."_mr,                        // 188
    "Espace dans les nombres de quatre chiffres (ex.: «2 000») : laisser tel quel."_mr,                          // 189
    "Espace entre les triades des grands nombres : espace insécable."_mr,                                        // 190
    "Espace entre les triades des grands nombres : espace fine insécable."_mr,                                   // 191
    "Espace entre les triades des grands nombres : laisser tel quel."_mr,                                        // 192
    "Espace entre le prénom et le nom : aucune espace."_mr,                                                      // 193
    "Espace entre le prénom et le nom : espace insécable."_mr,                                                   // 194
    "Espace entre le prénom et le nom : espace fine insécable."_mr,                                              // 195
    "Espace entre le prénom et le nom : espace justifiante."_mr,                                                 // 196
    "Espace entre le prénom et le nom : laisser tel quel."_mr,                                                   // 197
    "Espace entre «M.», «Mme» et le nom : espace insécable."_mr,                                                 // 198
    "Espace entre «M.», «Mme» et le nom : espace ordinaire."_mr,                                                 // 199
    "Espace entre «M.», «Mme» et le nom : laisser tel quel."_mr,                                                 // 200
    "Espace entre le jour et le mois : espace insécable."_mr,                                                    // 201
    "Espace entre le jour et le mois : espace ordinaire."_mr,                                                    // 202
    "Espace entre le jour et le mois : laisser tel quel."_mr,                                                    // 203
    "Espace entre le mois et l’année : espace insécable."_mr,                                                    // 204
    "Espace entre le mois et l’année : espace ordinaire."_mr,                                                    // 205
    "Espace entre le mois et l’année : espace fine insécable."_mr,                                               // 206
    "Espace entre le mois et l’année : laisser tel quel."_mr,                                                    // 207
    "Espace dans les appositions numériques (ex.: «article 5») : espace insécable."_mr,                          // 208
    "Espace dans les appositions numériques (ex.: «article 5») : espace ordinaire."_mr,                          // 209
    "Espace dans les appositions numériques (ex.: «article 5») : espace fine insécable."_mr,                     // 210
    "Espace dans les appositions numériques (ex.: «article 5») : laisser tel quel."_mr,                          // 211
    "Espace avant le deux-points : aucune espace."_mr,                                                           // 212
    "Espace avant le deux-points : espace insécable."_mr,                                                        // 213
    "Espace avant le deux-points : espace fine insécable."_mr,                                                   // 214
    "Espace avant le deux-points : espace justifiante."_mr,                                                      // 215
    "Espace avant le deux-points : laisser tel quel."_mr,                                                        // 216
    "Espace après le deux-points : aucune espace."_mr,                                                           // 217
    "Espace après le deux-points : espace insécable."_mr,                                                        // 218
    "Espace après le deux-points : espace fine insécable."_mr,                                                   // 219
    "Espace après le deux-points : espace justifiante."_mr,                                                      // 220
    "Espace après le deux-points : laisser tel quel."_mr,                                                        // 221
    "Espace avant les points d’exclamation et d’interrogation : aucune espace."_mr,                              // 222
    "Espace avant les points d’exclamation et d’interrogation : espace insécable."_mr,                           // 223
    "Espace avant les points d’exclamation et d’interrogation : espace fine insécable."_mr,                      // 224
    "Espace avant les points d’exclamation et d’interrogation : espace justifiante."_mr,                         // 225
    "Espace avant les points d’exclamation et d’interrogation : laisser tel quel."_mr,                           // 226
    "Espace après les points d’exclamation et d’interrogation : aucune espace."_mr,                              // 227
    "Espace après les points d’exclamation et d’interrogation : espace insécable."_mr,                           // 228
    "Espace après les points d’exclamation et d’interrogation : espace fine insécable."_mr,                      // 229
    "Espace après les points d’exclamation et d’interrogation : espace justifiante."_mr,                         // 230
    "Espace après les points d’exclamation et d’interrogation : laisser tel quel."_mr,                           // 231
    "Espace après le point final : une espace."_mr,                                                              // 232
    "Espace après le point final : deux espaces."_mr,                                                            // 233
    "Espace après le point final : espace justifiante."_mr,                                                      // 234
    "Espace après le point final : laisser tel quel."_mr,                                                        // 235
    "Liste des mots que vous avez demandé au correcteur de ne plus signaler."_mr,                                // 236
    "Cliquez ici pour que le correcteur signale de nouveau les mots choisis dans la liste."_mr,                  // 237
    "Message que le correcteur donne pour le mot choisi dans la liste."_mr,                                      // 238
    "Marque d’un soulignement les mots que le correcteur ne signale plus."_mr,                                   // 239
    "Ouvre, dans votre navigateur, la page qui donne la liste des logiciels de courriel compatibles."_mr,        // 240
    "Vérifie, à l’envoi d’un courriel, qu’une pièce jointe annoncée dans le texte est bien jointe."_mr,          // 241
    "Lance le correcteur à l’envoi de chaque courriel."_mr,                                                      // 242
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,                                            // 243
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,                                            // 244
    "Couleur du surlignement des erreurs dans le correcteur."_mr,                                                // 245
    "Émet un son quand le correcteur rencontre un mot inconnu."_mr,                                              // 246
    "Imprime les surlignements en noir et blanc."_mr,                                                            // 247
    "Délai d’apparition des bulles d’aide."_mr,                                                                  // 248
    "Ferme le correcteur après le remplacement du texte corrigé."_mr,                                            // 249
    "Ferme la fenêtre du correcteur quand vous revenez à votre document."_mr,                                    // 250
    "Permet d’ouvrir plusieurs correcteurs à la fois."_mr,                                                       // 251
    "Fenêtre ouverte au démarrage de l’application."_mr,                                                         // 252
    "Affiche toutes les détections d’un même mot, plutôt que la plus importante seulement."_mr,                  // 253
    "Entrées du menu principal de l’outil. Glissez une entrée pour en changer la place."_mr,                     // 254
    "Entrées du sous-menu des dictionnaires."_mr,                                                                // 255
    "Entrées du sous-menu des guides."_mr,                                                                       // 256
    "Rassemble toutes les entrées dans un seul sous-menu «Elvorin»."_mr,                                         // 257
    "Fait de l’entrée «Dictionnaires» un sous-menu qui donne accès à chaque dictionnaire."_mr,                   // 258
    "Fait de l’entrée «Guides» un sous-menu qui donne accès à chaque guide."_mr,                                 // 259
    "Cliquez ici pour placer les entrées choisies dans le menu principal."_mr,                                   // 260
    "Cliquez ici pour remettre les entrées choisies dans leur sous-menu."_mr,                                    // 261
    "Aperçu du menu tel qu’il apparaîtra dans vos logiciels."_mr,                                                // 262
    "Affiche l’alerte avant de copier le texte corrigé et de fermer le correcteur."_mr,                          // 263
    "Police du texte des dictionnaires. Cliquez pour la choisir."_mr,                                            // 264
    "Police des listes des dictionnaires."_mr,                                                                   // 265
    "Police des guides. Cliquez pour la choisir."_mr,                                                            // 266
    "Police du correcteur. Cliquez pour la choisir."_mr,                                                         // 267
    "Cliquez ici pour remettre la police par défaut."_mr,                                                        // 268
    "Couleur du soulignement des erreurs."_mr,                                                                   // 269
    "N’analyse pas le texte compris entre les balises indiquées ci-dessous (par exemple, les commandes d’un langage de balisage)."_mr,  // 270
    "Balises ouvrante et fermante : le texte compris entre elles n’est pas analysé. Chaque balise compte de 1 à 3 caractères."_mr,  // 271
    "Cochée, cette case indique que les réglages actuels correspondent au jeu qui donne le plus d’alertes."_mr,  // 272
    "Deuxième paire de balises : le texte compris entre elles n’est pas analysé."_mr,                            // 273
    "Troisième paire de balises : le texte compris entre elles n’est pas analysé."_mr,                           // 274
    "Espace à l’intérieur des crochets : aucune espace."_mr,                                                     // 275
    "Espace à l’intérieur des crochets : espace insécable."_mr,                                                  // 276
    "Espace à l’intérieur des crochets : espace fine insécable."_mr,                                             // 277
    "Espace à l’intérieur des crochets : espace justifiante."_mr,                                                // 278
    "Espace à l’intérieur des crochets : laisser tel quel."_mr,                                                  // 279
    "Espace à l’intérieur des parenthèses : aucune espace."_mr,                                                  // 280
    "Espace à l’intérieur des parenthèses : espace insécable."_mr,                                               // 281
    "Espace à l’intérieur des parenthèses : espace fine insécable."_mr,                                          // 282
    "Espace à l’intérieur des parenthèses : laisser tel quel."_mr,                                               // 283
    "Espace à l’intérieur des guillemets français : espace insécable."_mr,                                       // 284
    "Espace à l’intérieur des guillemets français : espace fine insécable."_mr,                                  // 285
    "Espace à l’intérieur des guillemets français : laisser tel quel."_mr,                                       // 286
    "Espace à l’intérieur des guillemets droits : aucune espace."_mr,                                            // 287
    "Espace à l’intérieur des guillemets droits : espace insécable."_mr,                                         // 288
    "Espace à l’intérieur des guillemets droits : laisser tel quel."_mr,                                         // 289
    "Espace à l’intérieur des guillemets anglais : aucune espace."_mr,                                           // 290
    "Espace à l’intérieur des guillemets anglais : espace insécable."_mr,                                        // 291
    "Espace à l’intérieur des guillemets anglais : laisser tel quel."_mr,                                        // 292
    "Espace à l’intérieur des guillemets anglais simples : aucune espace."_mr,                                   // 293
    "Espace à l’intérieur des guillemets anglais simples : espace insécable."_mr,                                // 294
    "Espace à l’intérieur des guillemets anglais simples : laisser tel quel."_mr,                                // 295
    "Espace autour des tirets : espace insécable avant, espace après."_mr,                                       // 296
    "Espace autour des tirets : espace ordinaire de part et d’autre."_mr,                                        // 297
    "Espace autour des tirets : aucune espace."_mr,                                                              // 298
    "Espace autour des tirets : laisser tel quel."_mr,                                                           // 299
    "Couleur du surlignement secondaire (mots liés à l’erreur)."_mr,                                             // 300
    "N’analyse pas, dans un courriel, le texte repris d’un message précédent (lignes qui commencent par «>»)."_mr,  // 301
    "Considère comme repris d’un message précédent les lignes citées par votre logiciel de courriel."_mr,  // 302
    "Cliquez ici pour remettre la couleur par défaut."_mr,                                                 // 303
    "Cliquez ici pour remettre la police par défaut."_mr,                                                  // 304
    "Signale l’emploi du trait d’union à la place du tiret."_mr,                                           // 305
    "Tiret demandé : tiret moyen (–)."_mr,                                                                 // 306
    "Tiret demandé : tiret long (—)."_mr,                                                                  // 307
    "Glissez le curseur sur chaque réglage pour plus de détails."_mr,                                      // 308
};

// Ties one control to its text or run of texts. The link to kTextes is a bare number, so a text
// inserted in the middle of that table shifts the ones after it, and each index here that points
// past the insertion has to grow by one; a text added at the end disturbs none of them. The
// indexes need not follow the order of the tags: 4211, 4213 and 4214 lead to 25, 24 and 23. Two
// controls may also share a text, as 4680 and 4702 do with 167.
struct Correspondance {
    // The search key, compared with the number the caller passes and never used in arithmetic. The
    // values leave wide gaps (8 is followed by 4104), which is why the entries are searched and
    // not indexed directly by tag. A new entry has to go in at its sorted place: 4412 would stand
    // between 4411 and 4413. Each tag should appear once, because the search stops at the first
    // entry that holds it and a second one would never be reached.
    int tag;
    // Position in kTextes counted from 0, the number written after each text there. For a fixed
    // entry it is the whole answer: 4104 leads to text 8. For an entry that depends on the choice
    // it is the text of choice 0, and the others must follow without a gap, in the order of the
    // control's items: 4221 starts at 28, so choices 0, 1 and 2 give 28, 29 and 30. Runs differ in
    // length, two texts for 4164 (20 and 21) and five for 4631 (169 to 173). Swapping two texts
    // inside a run would describe the wrong choice.
    int index;
    // The index is a base to which the chosen item's position is added.
    bool selonChoix;
};

// Sorted by tag.
constexpr Correspondance kCorrespondances[] = {
    {7, 5, false},      {8, 7, false},      {4104, 8, false},   {4105, 9, false},   {4106, 10, false},
    {4111, 11, false},  {4112, 272, false}, {4120, 12, false},  {4121, 13, false},  {4122, 14, false},
    {4125, 15, false},  {4130, 46, false},  {4140, 270, false}, {4141, 271, false}, {4142, 273, false},
    {4143, 274, false}, {4150, 301, false}, {4151, 302, false}, {4160, 16, false},  {4161, 17, false},
    {4162, 18, false},  {4163, 19, false},  {4164, 20, true},   {4202, 47, true},   {4203, 50, true},
    {4204, 53, true},   {4205, 58, true},   {4211, 25, true},   {4213, 24, false},  {4214, 23, false},
    {4220, 22, false},  {4221, 28, true},   {4222, 31, true},   {4223, 34, true},   {4224, 37, true},
    {4225, 43, true},   {4226, 40, true},   {4301, 78, false},  {4302, 63, true},   {4303, 66, true},
    {4304, 69, true},   {4305, 72, true},   {4306, 75, true},   {4350, 79, false},  {4351, 80, true},
    {4352, 83, true},   {4353, 86, true},   {4354, 89, true},   {4370, 92, false},  {4371, 93, true},
    {4372, 96, true},   {4373, 99, true},   {4374, 102, true},  {4375, 105, true},  {4376, 108, true},
    {4377, 111, true},  {4378, 114, true},  {4379, 117, true},  {4401, 120, false}, {4402, 121, true},
    {4403, 124, true},  {4404, 127, true},  {4405, 130, true},  {4411, 133, false}, {4413, 134, false},
    {4414, 135, false}, {4415, 138, true},  {4416, 136, false}, {4418, 141, false}, {4419, 142, false},
    {4430, 137, false}, {4502, 143, true},  {4503, 146, false}, {4504, 156, true},  {4510, 151, false},
    {4511, 147, false}, {4512, 148, false}, {4513, 149, false}, {4514, 150, false}, {4515, 152, false},
    {4516, 153, false}, {4517, 154, false}, {4602, 159, false}, {4603, 160, false}, {4604, 161, false},
    {4605, 162, false}, {4606, 163, false}, {4607, 164, false}, {4608, 165, false}, {4631, 169, true},
    {4632, 174, true},  {4633, 178, true},  {4634, 182, true},  {4635, 185, true},  {4636, 190, true},
    {4637, 193, true},  {4638, 198, true},  {4639, 201, true},  {4661, 208, true},  {4662, 204, true},
    {4663, 212, true},  {4664, 217, true},  {4665, 222, true},  {4666, 227, true},  {4667, 232, true},
    {4680, 167, false}, {4681, 275, true},  {4682, 280, true},  {4683, 284, true},  {4684, 287, true},
    {4685, 290, true},  {4686, 293, true},  {4687, 296, true},  {4701, 166, false}, {4702, 167, false},
    {4703, 168, false}, {4802, 236, false}, {4804, 237, false}, {4805, 238, false}, {4810, 239, false},
    {4900, 245, false}, {4901, 246, false}, {4902, 247, false}, {4903, 264, false}, {4904, 265, false},
    {4905, 248, false}, {4906, 266, false}, {4907, 267, false}, {4908, 268, false}, {4909, 269, false},
    {4910, 300, false}, {4911, 303, false}, {4912, 304, false}, {5000, 249, false}, {5001, 250, false},
    {5002, 251, false}, {5003, 252, false}, {5004, 263, false}, {5005, 253, false}, {5100, 254, false},
    {5101, 255, false}, {5102, 256, false}, {5103, 257, false}, {5104, 258, false}, {5105, 259, false},
    {5106, 260, false}, {5107, 261, false}, {5108, 262, false}, {5300, 241, false}, {5301, 242, false},
    {5401, 240, false}, {5501, 305, false}, {5502, 306, true},
};

// Place of the general hint, which invites the user to move the pointer over each setting. It
// serves two cases in DonneDescriptionReglage: a tag without an entry, and a choice refused by the
// range test. Both read kTextes at this place without a further check, so it must stay inside the
// table. It also has to follow its text: if one were inserted at the top of kTextes and this
// stayed at 6, unknown tags would show the present text 5, about restoring the default values of
// the panel.
constexpr int kIndexAideGenerale = 6;

}  // namespace

// Finds the tag's entry, takes its index, adds the choice for an entry that starts a run, and
// reads the text. Tag 4223 with choice 1 goes to base 34, then to 35, the text for flagging only
// the expressions from Quebec that always belong to the kind. Tag 4104 gives text 8 whatever the
// choice, even a negative one, since a fixed entry never looks at it. Tag 4412 has no entry and
// gives the general hint, so a caller cannot tell from the result alone that a tag is unknown. The
// pointer returned is the table's own; the caller has nothing to free.
const char* DonneDescriptionReglage(int tag, int choix)
{
    // Binary search for the first entry whose tag is not below the one asked for, about eight
    // comparisons for the whole list. It relies on the entries being in ascending order of tag:
    // one placed out of order could be missed though present, and its control would quietly show
    // the general hint. The comparison takes an entry on the left and a plain number on the right,
    // so no dummy entry has to be built for the search. The result is a place, not yet a match:
    // 4412 stops at 4413, 0 stops at the first entry, 7, and 6000 runs to the end.
    const auto it = std::lower_bound(std::begin(kCorrespondances), std::end(kCorrespondances), tag,
                                     [](const Correspondance& c, int t) { return c.tag < t; });
    // Starting from the general hint means that an unknown tag needs no branch of its own: the
    // block below is skipped and the final read uses this value. Tag 9, for example, stops the
    // search at 4104, fails the equality test and leaves 6 in place. It also ensures that the
    // index is set on every path to that read.
    int index = kIndexAideGenerale;
    // The order of the two tests matters. For a tag above 5502 the search returns the position
    // past the last entry, where there is no tag to read, and the first test keeps the second from
    // being evaluated. The second then rejects a mere neighbour: 4417 stops at 4418, whose text
    // about English expressions does not belong to it. Only an exact match goes on, so a number
    // between two known tags never borrows a text.
    if (it != std::end(kCorrespondances) && it->tag == tag) {
        // For a fixed entry this is the final index: 4702 gives 167 and goes straight to the read.
        // For an entry that starts a run it is the text of the first item, so 4211 begins at 25,
        // the low writing skill. The value is taken from the list without a range check of its
        // own, so each index written there has to be a valid place in kTextes.
        index = it->index;
        // Only an entry marked as the start of a run uses the choice; elsewhere the caller may
        // pass any number. The range test compares the choice with the room left after the base
        // and does not add first: with base 306 and a choice of 2147483647, the sum would overflow
        // a signed int, while the subtraction stays small. If the table size is 309, base 306
        // leaves room for choices 0 to 2, and 3 is refused. A negative choice is refused as well,
        // since it would step back to texts before the run.
        if (it->selonChoix) {
            // A choice that the control cannot hold gives the general hint
            // rather than another control's text or a read past the table.
            if (choix < 0 || choix >= kNbDescriptionsReglages - index) return kTextes[kIndexAideGenerale];
            // The test above keeps the sum at or below the last place of the table. Tag 4637
            // starts at 193, so choice 4 gives 197, the text for leaving the space between first
            // name and surname as it is; choice 0 adds nothing and keeps 193. Only the position
            // counts, not its meaning, which changes from one control to the next: choice 2 is a
            // thin non-breaking space for 4632 (174 + 2 = 176) but "leave as it is" for 4634 (182
            // + 2 = 184). Reordering the items of a control therefore means reordering its texts
            // too.
            index += choix;
        }
    }
    // Shared by the three cases that get this far: a fixed text, a text picked by the choice, and
    // the general hint for an unknown tag. The table is declared with the size
    // kNbDescriptionsReglages, which ties that constant to the number of texts. One text more than
    // the constant does not compile, but one fewer does, and leaves a null pointer in the last
    // place that this line could return. Adding or removing a text therefore means changing the
    // constant with it, which also moves the upper limit of the range test on the choice.
    return kTextes[index];
}
