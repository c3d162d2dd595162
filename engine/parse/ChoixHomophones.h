#pragma once
// The choice between the text's reading of a word writers confuse and the
// reading the homophone table lays over it («à» and «a», «on» and «ont»…).
// The chart holds both; the cover and the complete analyses leave out every
// reading put in place of the text's word (a spelling proposal, a verb
// ending), and the homophone's reading competes only here, once the parse
// is over, where no complete analysis keeps the text's reading
// (kRefusCompleteTexte when one does). Only an other reading that stands
// for the word alone (a row that reads it as two words or takes the next
// one in does not) and is of another sort than the text's readings there
// (another category; two verbs are one sort: the pieces cannot tell them
// apart) competes (kRefusMemeSorte when not):
// - complete analyses: one that takes the other reading and would be
//   accepted but for it is set aside during the parse. It joins the whole
//   sentence in one piece: it is weighed when the text's cover has
//   kEcartMorceauxHomophone pieces more than its one (kRefusMorceaux when
//   not), when it weighs at least
//   kPoidsCompleteHomophone before the sentence checks (kRefusPoids when
//   not: its weight stands for the score margin of covers) and when the
//   detection of each other reading it takes passes the evidence test of
//   detections on partial analyses, the analysis read as one piece
//   (kRefusAppui when not: the text's reading fits a node as heavy over the
//   same words). Then the sentence checks weigh it as any complete
//   analysis (kGagneComplete, or kRefusAnalyseRejetee when they refuse
//   every one set aside);
// - covers (no complete analysis at all): for each other reading, the best
//   cover that reads the word so is built by the cover's own walk over the
//   chart's pieces, those over the word kept only when they hold that
//   reading (the reading alone when none does), whether the text's word
//   stood alone in the text's best cover or was joined to a neighbour
//   there («à raison» joined as a group, where «il a raison» joins the
//   whole). It wins over the text's cover when it has clearly fewer pieces
//   (kEcartMorceauxHomophone; kRefusMorceaux when not), its score, the sum of its pieces' cover
//   scores, reaches the margin's share of the text's cover's (kRefusMarge
//   when not), and the detection of each other reading it takes passes the
//   evidence test of detections on partial analyses (AppuisDetections.h;
//   kRefusAppui when one does not). Of the covers that pass, the one of
//   fewest pieces, then of best score, is the cover reported, with the
//   other reading and its detection, the table's message with the other
//   word as first proposal (kGagneCouverture).
// The counts are process-wide, read by the corpus program.

#include <cstdint>

class Liste;
class Mot;

enum class ChoixHomophone : uint8_t {
    kGagneComplete = 0,
    kGagneCouverture = 1,
    kRefusCompleteTexte = 2,
    kRefusAnalyseRejetee = 3,
    kRefusMorceaux = 4,
    kRefusMarge = 5,
    kRefusAppui = 6,
    kRefusMemeSorte = 7,
    kRefusPoids = 8,
    kGagneAppuiLocal = 9,
    kCompleteEcarteeAppuiFort = 10,
};
inline constexpr int kNbChoixHomophone = 11;

// The weight a complete analysis that takes the other reading must have
// before the sentence checks: the threshold of the parse's first steps (an
// analysis the agenda builds only once it lowered its threshold for the
// recovery steps is too light to overrule the text).
inline constexpr uint8_t kPoidsCompleteHomophone = 57;

// The share of the text's cover's score that a cover taking the other
// reading must reach. A cover's score is the sum of its pieces' (weight ×
// round factor × span): pieces of like weights give covers of like scores
// whatever their number, and the other reading is weighed down by its row
// (a percentage of the word's weight), so the cover that takes it must be
// no lighter than the text's: joining the sentence in fewer pieces with
// lighter nodes rests on guesses of the chart. On the first corpus source
// a share of 0.9 found more of the confusions with no false alarm there,
// but raised the false alarms of the held-out source; at 1.0 neither rises.
inline constexpr float kMargeCouvertureHomophone = 1.0f;

// How many pieces fewer than the text's cover a cover that takes the other
// reading must have (a complete analysis is one piece): the other reading
// must join the sentence clearly better. On the first corpus source, with
// the small rule table, covers of one or two pieces fewer took the other
// reading on sixteen correct sentences and on seven with a confusion; of
// three fewer or more, on none correct and on one confusion. (With the rule
// base, no cover of fewer pieces took it on either.)
inline constexpr int kEcartMorceauxHomophone = 3;

// The name in the corpus program's report ("gagne-complete"...).
const char* NomChoixHomophone(ChoixHomophone choix);
void CompteChoixHomophone(ChoixHomophone choix);
// The choices of that kind since the start (or the last reset), over every
// thread.
uint64_t DonneNbChoixHomophone(ChoixHomophone choix);
void RemetChoixHomophoneAZero();

// The choice between the text's cover, of `morceauxTexte` pieces and score
// `scoreTexte`, and a cover that takes another reading, of `morceauxAutre`
// pieces and score `scoreAutre`: kGagneCouverture when the latter joins the
// sentence in kEcartMorceauxHomophone pieces fewer or better and reaches the
// margin's share of the text's score, else
// the reason of the refusal (kRefusMorceaux, kRefusMarge).
ChoixHomophone JugeCouvertureHomophone(int morceauxTexte, float scoreTexte, int morceauxAutre, float scoreAutre);

// Where the covers cannot decide (kRefusMorceaux, kRefusMarge: the chart
// built no piece that takes the other reading further than the text's), the
// words right beside the confused word may: French grammar leaves no
// reading of them but one. `debuts`: the chart's start lists, `nbJetons`
// long; `lecture`: the other reading. The words beside are read as the text
// writes them (chart leaves with no distance that are no proposal), every
// reading of them when a pattern asks a category of the word before
// (another reading of it would make the sequence sound), one reading when
// it asks one of the word after. The patterns:
// - a verb after its subject pronoun: the other reading is a finite verb
//   («a», «ont», «est», «sont»), the word before (past the clitics «y»,
//   «en» and the negation «ne» that may stand between) is a subject
//   pronoun alone
//   («il», «elle», «on», «ils», «elles»: a subject pronoun is followed by
//   its verb, its clitics or the negation, never by a preposition, a
//   conjunction, a determiner or another pronoun), not glued by a hyphen to
//   the word before it (an inverted subject, «dit-il à sa mère»), not after
//   a preposition («pense à elle à chaque instant»: a stressed pronoun), and
//   the word after is what the verb takes and the text's word cannot: a past
//   participle or an adjective (with «avoir», a past participle, a
//   determiner or a noun: «il à mangé», «il à du retard», «il à raison»;
//   with «être», a past participle, an adjective or a determiner: «il et
//   prêt», «ils son les meilleurs»), and with «y» between, «avoir» whatever
//   follows («il y à un fichier»: «y» before «à» follows a verb, «allez-y
//   à pied», never a subject);
// - «avoir» or «être» after a noun subject: the other reading is a finite
//   form of either, the word before a noun (no verb nor preposition among
//   its readings) whose group (it and a determiner before it) follows no
//   verb, participle nor preposition, the word after a past participle and
//   nothing else, or after «avoir» «été» (its noun, the season, takes a
//   determiner): «le fichier à été supprimé», «le compte et créé»; a noun
//   before «à» or «et» is common («accès à du contenu», «machine à laver»,
//   «le nom et l’adresse»), a participle alone right after it is not, but
//   a complement's noun is no subject («elles étendent cette règle à
//   laissé» cites the word);
// - a clitic after its subject: the other reading is a clitic pronoun
//   («se»), the word before a subject pronoun as above or the subject
//   «qui», the word after a finite verb («il ce demande», «un tube qui ce
//   comporte»);
// - a demonstrative before the negation: the other reading is a
//   demonstrative pronoun («ça») and the word after is «ne» or «n’», which
//   follows a subject and never a determiner («sa ne marche pas»).
// - a verb after «il», «ils» or «on»: these are subjects and nothing else,
//   so the text's word after them («à», «et», «son», «peu», «on») gives
//   way to a finite verb of their number in the third person whatever
//   follows («il et même possible»), past the clitics, not inverted nor
//   after a preposition as above;
// - «être» for «son», «pouvoir» for «peu» right after «ne» past the
//   sentence's first word: the negation takes a verb or a clitic next
//   («ils ne son pas prêts», «cela ne peu pas attendre»);
// - «être» for «son» before a plural determiner or, past at most one
//   adverb, a word read only as a plural adjective or participle (the
//   determiner agrees with the singular noun it opens: «les expressions
//   son utilisées», «elles son plus faciles»), the word before no
//   preposition, determiner nor verb;
// - «être» for «et» right after «qui» before a participle or an adjective
//   (perhaps also a noun), not before a word that opens a second subject
//   or clause («le fichier qui et créé», «ce qui et utile»; not «qui et
//   comment»);
// - «avoir» for «on» before «été» or a determiner that is never a clitic
//   («les données on un volume»); «on» for «ont» before «ne» or a word
//   that is only a finite verb («ont sait»);
// - «pouvoir» for «peu» after a noun subject, «cela», «ça» or «ceci» and
//   before an infinitive (the adverb before an infinitive follows a verb
//   or a preposition: «il faut peu dormir»);
// - one clause whose only place for a verb is the confused word: the
//   sentence opens with a determiner and a noun, the confused word, no
//   finite verb after it (a word right after «de», «un», «une», «du»,
//   «des», «au» or «aux» that also reads as a noun is that noun: «mot de
//   passe»; so for the other walks that look for a verb after the
//   word), a final point; «être» for «et» before an
//   adjective or participle alone, the noun before no adjective («Le
//   repas et prêt.», not «Le chat noir et blanc.»), past an adverb in
//   «-ment» and after a longer noun group (a determiner, then nouns,
//   adjectives, participles, determiners or «de», a noun last: «Ce type
//   d’enregistrement et normalement créé.») or a proper noun alone
//   («Debian et fourni avec…»); the noun may also read as an adjective
//   when it is the determiner's only word and no noun follows «et» («La
//   porte et fermée.»; not «Le noir et blanc.»); «avoir» for «à»
//   before «du» or «des» («Le bus à du retard.»);
//   the subject group may also open a clause after «si», «que», «lorsque»,
//   «quand», «comme» or «puisque», hold a complement's preposition («par
//   l’administrateur») or a proper noun, and the clause end at a comma or
//   a word that opens a subordinate («Si le disque et plein, …», «Ce type
//   de fichier et essentiel lorsque…»); the attribute may also read as a
//   finite verb when no object follows it («La corbeille et vide depuis
//   hier.»), or be «le», «la», «les» and a superlative closing the clause
//   («Cette solution et la plus simple.»), or, in a sentence that opens
//   with the group, «un» or «une» and a noun its group goes on after
//   («Le système Debian et un système libre.», and after a proper noun
//   alone, «Debian et un système libre.»); a noun right after «de»
//   is a complement's, no epithet (AttributApresEt);
// - «être» for «et» between «qui» and a determiner, after a noun
//   antecedent («un format qui et le plus courant»);
// - «se» for «ce» before a word that is only an infinitive, «faire» aside
//   («de ce connecter», not «pour ce faire»); «ce» for «se» before «qui»,
//   «que», or a masculine singular noun or adjective alone that starts
//   with a consonant («se document»);
// - the determiner «la» for «là» before a feminine singular noun or
//   adjective alone that starts with a consonant, not after a hyphen
//   («celle-là»), and before «plupart» («la plupart»); a noun that is
//   also a finite verb, or a feminine singular participle («mise»), where
//   a noun group opens: after a preposition, at the sentence's start or
//   after a word that is only an infinitive («presser là touche», «lors de
//   là mise à jour», «Là commande suivante…»), and before no determiner,
//   subject pronoun, proper noun nor adverb, which would open the subject
//   of an inverted clause («de là part une route», «là pousse encore la
//   vigne»);
// - the determiner «son» for «sont» right after a word that is only a
//   preposition, or after a clause that already holds its finite verb (as
//   for «a»), before a singular noun, masculine or opening with a vowel
//   («avec sont frère», «le système arrête sont action»; not «entre eux
//   sont nés»);
// - the preposition «à» for «a» before an infinitive (past two clitics)
//   where no subject pronoun, «qui», «cela», «ça», «ce» nor «y» stands
//   before it, or opening the sentence before a determiner; after
//   «mise», «mises», «mis» or «mettre» before «jour» or «niveau», whatever
//   stands before them («avoir» takes neither bare noun); and right after a form of «avoir»,
//   past one word of the negation, whatever follows («j’ai a faire»,
//   «vous n’avez pas a attendre»: «avoir» never takes its own
//   finite form next), not after «a» nor the noun «avoir»; and after a
//   clause that already holds its finite verb (a word read only as one),
//   no word opening a subordinate or relative clause, no infinitive that
//   could head the subject, back to the sentence's start, a punctuation
//   mark or a coordinating conjunction, before no participle nor hyphen
//   («il faut le faire a la main», «il ressemble a un arbre»; not «ce que
//   je veux faire a un sens», «l’idée de partir a du bon»), the word right
//   before «a» possibly a past participle and «est» a verb there unless a
//   determiner, a preposition, a hyphen or «nord», «sud» stands before it
//   («Paul est arrivé a la gare»; not «le nord-est a des orages»);
//   and before «laquelle», «lequel», «lesquels», «lesquelles», «moins
//   que», «l’aide de», the bare «travers», «propos», «côté», «distance»,
//   «droite», «gauche» and like phrases that «avoir» never opens, after
//   no subject pronoun nor «qui», or before «l’avance» or «l’origine»
//   after no subject at all; and after such a clause before an
//   infinitive in «-er» that the lexical stage read as the participle
//   only (no reading as written left: «ils ont tendance a oublier»);
// - «ou» for «où» after «plus» before «moins», before «non» ending the
//   clause, or between two words that are only nouns or adjectives, the
//   second before no determiner (the relative opens a clause: a subject or
//   a verb follows it; «où seuls les…» fronts its subject's adjective);
//   right after
//   a preposition that takes a noun group («avec où sans»; «d’où», «par
//   où», «vers où» are the relative's), before «sinon», before «de» or «à»
//   and an infinitive («corriger où de contourner»), and between two
//   infinitives, the first no verb that asks, knows, tells or looks for
//   («programmer où éditer»; not «savoir où aller»); and where no word
//   after it up to the full stop closing the sentence reads as a finite
//   verb or an infinitive («l’utilisation commerciale où la modification
//   de contenu.»), past the sentence's first word, not in «d’où», «n’importe
//   où», «là où», «partout où», which may leave the verb out; and
//   between two cited names, the first closed and the second opened by
//   guillemets or brackets, no finite verb in the clause after the second
//   («« Insérer » où « Copier » pour…»; not «« Fichier » où « Ouvrir » se
//   trouve»);
// - «et» for «est» between a word read only as a plural noun (adjective
//   or participle) and a plural determiner, not in «des plus», «des
//   moins», «des mieux», nor after «un des», «une des», «chacun des»…
//   («tous les fichiers est les réglages»; not «une des raisons est les
//   coûts»);
// - «où» for «ou» right after «d’», «jusqu’», «au cas», «n’importe»
//   (no conjunction follows an elided preposition; the others are set
//   phrases of «où»: «d’ou vient ce bruit», «au cas ou il pleuvrait»),
//   after «par» before a word that is only a verb («par ou passer»), after
//   «là» before a subject pronoun, not after «ici», «ou» or a comma that
//   coordinate «là» («là ou il était»; not «ici ou là ou ailleurs»);
// - «où» for «ou» after the imperative of a verb that asks or tells
//   («dis», «demandez», «montre»…) and its pronoun («dis-moi») before a
//   subject pronoun, not after another imperative («aide-moi ou tu le
//   regretteras»);
// - «et» for «est» before a word that is only a finite verb or an
//   infinitive, no participle («… de mémoire est fonctionne vite»), not
//   opening the sentence nor after a subject pronoun, «c’», «ce», «cela»,
//   «ça», «ceci» or «qui» («le mieux, c’est attendre») nor after an
//   infinitive opening the sentence («partir est mourir un peu»); before a
//   word that is only a plural noun, with no determiner («des livres est
//   journaux»: «être» takes a bare noun as attribute in the singular only,
//   «il est médecin»); and before a plural
//   determiner or «je», «tu» after a clause that already holds its finite
//   verb (its «être» counted), as «a» above, where that clause opens the sentence or follows a
//   comma («il existe des traductions de messages est des documents»; not
//   «… : tu viendras est le futur», a clause cited as the subject, nor
//   before a bare noun, «est fonction de»); a capitalised word past the
//   sentence's start is no evidence of the verb («l’option Conserve le
//   format est cochée»); «aux», «d’autres», «de nombreux» open such a
//   group too; and between two words that read as adjectives or
//   participles (perhaps also as nouns, never as finite verbs) after a
//   clause that holds its verb («Le chat est noir est blanc.»);
// - «ou» for «où» between «oui» and «non», between two numbers («un où
//   deux», «l’un où l’autre»), and before «à», «avec», «dans», «par»,
//   «pour», «sur», «sous», «chez», «vers» or «sans» when the same
//   preposition opened one of the five words before, with no finite verb
//   nor clause bound between («avec un câble où avec une clé»); a question
//   mark counts as the full stop above when a determiner follows «où»
//   (the interrogative that leaves its verb out stands alone or before
//   «ça»);
// - «où» for «ou» before a subject pronoun after a noun of time or place
//   that a determiner opens («au moment ou il part»), or after a finite
//   «savoir», «ignorer» or «se demander» (past «pas», «plus», «jamais»,
//   «bien») whose own subject pronoun, past «ne» and the clitic, is not
//   the one after («je ne sais pas ou il habite»; not «il sait ou il
//   devine», nor after verbs that coordinate a second clause as often:
//   «nous nous voyons ou vous vous trompez»).
// - «mais» for «mes» before a determiner, a subject or demonstrative
//   pronoun, «pas», «plutôt», «aussi», «surtout», a preposition, the
//   negation, a conjunction, «vous» (MotApresMais: the possessive takes
//   its noun, an adjective, a number or «très» next), and before a word
//   read only as a finite verb or, past at most two adverbs of degree,
//   only as a singular adjective (MesSansGroupeNominal: «mes auront»,
//   «précise mes très difficile»);
// - «ou» for «où» after a group, before a stretch with no word that may
//   be the verb of a clause «où» would open, up to a full stop, a
//   semicolon, a colon, a mark that closes a pair opened before, or a
//   comma that the main clause's subject pronoun or verb follows, a pair
//   of brackets or guillemets in it passed over (OuSansPropositionJusquABorne:
//   «avec un CD-ROM où une clé USB depuis ce compte, il faut…»);
// - «où» for «ou» after «partout» as after «là», opening a question after
//   «Par» («Par ou passe le train ?»), and after a form of «savoir» and its
//   subject inverted before a subject pronoun or «se» and a finite verb
//   (SavoirInverseAvantOu: «Savez-vous ou se trouve la gare ?»);
// - «peu» for «peut» right after the determiner «un» (not «l’un», «pas
//   un») or after «très»;
// - «ou» for «où» inside brackets or guillemets that close with no finite
//   verb nor infinitive after it (a pair nested there left unread), not in
//   «d’où», «n’importe où», «là où», «partout où» («(encore appelé
//   « patch » où rustine)»);
// - «et» for «est» before a reflexive clitic and a word that is only a
//   finite verb («robustes est s’adaptent»), and before «le», «la», «l’»,
//   «un», «une» after a word read only as a noun, in a clause that already
//   holds its finite verb, as before a plural determiner («il installe le
//   paquet est un greffon»); never for the noun of the cardinal point
//   (EstVerbeEst: «à l’est se trouve»);
// - «et» for «est» right before the verb «est» («modernes est est
//   utile»), and before a plural group past a relative «qui» and its verb
//   when the main clause holds its verb before the antecedent («ce sont
//   des fichiers qui contiennent des réglages est des préférences»);
// - «où» for «ou» after a noun of place or time and its determiner
//   (EstNomDeLieuOuDeTemps), in a clause a preposition opens or that holds
//   its finite verb before it, before a determiner, its group and a word
//   read only as a finite verb («il faut choisir le moment ou la machine
//   redémarre»);
// - «est» for «et» after a noun group whose last noun follows «du»,
//   «des», «de la» or «de l’» as it does after «de» («le nom de
//   l’utilisateur et habituellement choisi»).
// - «et» for «est» before a determiner whose group has its own finite verb
//   within six words (a word read only as one, no participle nor
//   infinitive), before any mark, clause word or «est» and past
//   capitalised words («le texte est l’image sont alignés», «…, est les
//   systèmes modernes ont repris l’idée»; not «le problème est le fichier
//   qui manque»), under the walk's conditions above (not after a subject
//   pronoun, «c’», «ce», «cela», «qui», nor for the cardinal point).
// - «et» for «est» before the words of a noun group (nouns, adjectives,
//   participles, proper nouns, determiners, «de») and, within seven
//   words, a word read only as a finite verb of the third person plural
//   («les guides de démarrage est de dépannage sont utiles»), under the
//   walk's conditions above; and between two plural groups as above but
//   not after a plural noun that complements a singular head («le
//   problème des utilisateurs est les mises à jour»);
// - «est» for «et» past an adverb of degree or frequency («souvent»,
//   «assez», «très», «trop», «toujours», «déjà», «parfois», «rarement»)
//   as past an adverb in «-ment», and before «en cours de» after a word
//   that is no adjective nor participle («Le fichier et en cours
//   d’utilisation.»; not «terminés et en cours»);
// - «ce» for «se» before a word that is only a preposition, not after a
//   noun, an adjective or a determiner («vérifier se pour quoi…»: the
//   clitic takes a verb, a clitic or «ne» next);
// - «ou» for «où» between two words as above where the first may also
//   read as a verb, after no personal pronoun («entre double où simple
//   guillemets»), before a word read only as a finite verb of the second
//   person plural that no inverted subject follows («appuyez sur Entrée
//   où cliquez sur OK»; not «où cliquez-vous»), and in «où bien» but
//   before «bien des», «bien de», «bien sûr» («là où bien des gens…»);
// - «se» for «ce» right after the negation's «ne» («il ne ce trouve
//   pas»);
// - «et» for «est» before the preposition that opened one of the five
//   words before it (PrepositionRepetee, «de» and «d’» as one), in a
//   clause that holds its finite verb before them as above («des outils
//   permettant de lire est d’écrire»);
// - «sa» for «ça» before a word read only as a noun or an adjective, one
//   of its readings feminine singular, starting with a consonant («ce projet
//   a ça propre façon»), or before a feminine singular noun that may
//   also read as a finite verb after a preposition that takes no clause
//   («de», «dans», «sur»…) or a word read only as a past participle or a
//   finite «avoir» («de ça taille», «il a perdu ça clé»), or after a word
//   read only as a present participle (as after a past one) when «de» or
//   a mark that closes the clause follows the noun («en changeant ça
//   forme.»; not «en regardant ça marche mieux»); not
//   after a word read only as a noun or a determiner («le pronom ça»);
// - «près» for «prêt» in «à peu près», and before «de» and no infinitive
//   after a finite «être» or «tout», «très», «si», «plus»; «prêt» for
//   «près» after a word read only as a noun or an adjective, none of its
//   readings a verb, or a noun that may also read as a finite verb right
//   after a determiner or «de», before no «de», «du», «des» nor «à» («un
//   câble solide près au cas où», «une roue de secours près»), and after
//   a finite «être» (past one adverb of time or degree) before «à» and a
//   word read only as an infinitive («il est près à partir»:
//   PresAEtInfinitifApresEtre);
// - «voir» for «voire» right after a preposition or an object clitic
//   («à voire»), and between a word read only as a finite verb or a
//   participle and a word read only as an infinitive («en espérant voire
//   arriver»; not «ralentir voire bloquer»).
// - «ces» for «ses» before a group whose noun, past at most two words read
//   only as nouns or adjectives, takes «-ci» or «-là» right after it («ses
//   jours-ci»); «ses» for «ces» in «à ces dépens» and before «propres» and
//   a noun («de ces propres yeux»; not «ces propres à rien»)
//   (AppuiCesPourSesOuSesPourCes: elsewhere both determiners are sound);
// - «est» for «et» right after the elided negation «n’» («n’et
//   disponible»), and for the subject group of a clause that follows the
//   comma closing a phrase that opens the sentence with no verb («Par
//   défaut, le fichier et enregistré…», PhraseIntroductiveAvant);
// - «et» for «est» before a word read as a finite verb of the third person
//   (no participle) and a determiner, after a clause that holds its verb
//   («… enregistre le document est ferme la fenêtre»); between two
//   participles as between two adjectives; before a singular article
//   after a noun also read as a verb right after an article that is no
//   clitic («modifier la taille est la position»), or after an adjective
//   whose noun the article takes again («la marge gauche est la marge
//   droite»);
// - «où» for «ou» after a noun in a clause with no verb before it, before
//   a verb of the third person (a reflexive clitic perhaps between) and a
//   determiner, its inverted subject («Dans la page ou apparaît le
//   tableau, …»: OuAvantVerbeEtSujetInverse); and for the relative of the
//   sentence's subject group before an auxiliary and its participle («Le
//   jardin ou nous jouions enfants a disparu.»);
// - «sont» for «son» between a plural noun subject and a plural adjective
//   or participle whose other readings are plural nouns or singular
//   finite verbs («Les enfants son partis.»:
//   SujetPlurielEtAttributAutourDeSon);
// - «et» for «est» before a subject pronoun and its own finite verb
//   (PropositionApresEst: «il chante est il danse»), before «du» after a
//   group that «du» opens too (GroupesPartitifsAutourDeEst), each after a
//   clause that holds its verb, also where that verb reads as a noun too
//   right after the subject group that opens the sentence
//   (VerbeApresSujetEnTete: «Le script copie les fichiers est les
//   réglages…»);
// - «se» for «ce» after a proper noun that opens the sentence
//   (CeEntreSujetEtVerbe: «Pierre ce promène au parc.»); «ce» for «se»
//   before «dont», and opening the sentence before a masculine singular
//   noun and a word read only as a finite verb (CeEnTeteDevantNomEtVerbe:
//   «Se livre est passionnant.»);
// - «ou» for «où» between two nouns each after a definite article, no
//   verb after the second (OuEntreGroupesDefinis: «le nom où l’adresse du
//   serveur»);
// - «son» for «sont» right after a word read only as an infinitive before
//   a singular noun or a participle that is not plural
//   (SontApresInfinitif: «sécuriser sont contenu»).
// An acronym the lexicon does not know («UPG», «LVM2») is read among the
// words beside as the text writes it, a proper noun (EstSigleInconnu), but
// for the inverted subject that «là» may open; so is a name the lexicon
// lacks, written with a capital and small letters, that opens the sentence
// alone («Grub et un chargeur libre.», EstNomInconnuEnTete).
// The detection then rests on those words, not on a piece of the cover
// (the reading is marked as a form its neighbours vouch for, Mot::
// MetsFormeGouvernee), and must still pass the evidence test of partial
// analyses on the rest (a guessed reading among those words refuses it).
bool AppuiLocalHomophone(Liste* const* debuts, int nbJetons, const Mot* lecture);

// Where the words beside the confused word leave the text's reading no
// place at all, so that a complete analysis that keeps it rests on a
// misreading of the chart («C’est l’endroit ou tu as rangé la clé.»
// parsed with «ou» joining «l’endroit» to a clause), the other reading
// wins over that analysis too: the parse then accepts no complete
// analysis that keeps the text's word (kCompleteEcarteeAppuiFort, counted
// once a sentence), the homophone's readings are laid in the chart, and
// the choice goes on as for a sentence with no complete analysis, a
// complete analysis that takes the reading weighed whatever the text's
// cover's pieces, a cover judged with the words beside as vouching. Only
// patterns that a correct sentence never shows, a subset of
// AppuiLocalHomophone's:
// - «ou» for «où» in the set phrases of the relative or interrogative
//   («d’ou», «jusqu’ou», «au cas ou», «n’importe ou», «dans la mesure
//   ou»), not after a hyphen («-d ou -t» cites options);
// - «ou» for «où» after a noun of place or time right after its
//   determiner (EstNomDeLieuOuDeTemps), before a subject pronoun and,
//   past the clitics and «ne», a word read only as a finite verb, the
//   pronoun not the subject of a finite verb before the noun («l’endroit
//   ou tu as rangé la clé»; not «tu veux le jour ou tu veux la nuit ?»,
//   which coordinates two clauses of one subject);
// - «où» for «ou» in «plus où moins», «tôt où tard», «oui où non» and
//   «non où oui», and between a noun and a determiner where no word after
//   it to the full stop may be the verb of a clause it would open
//   (OuEntreGroupesJusquAuPoint: «Saisissez un nombre où une formule dans
//   la cellule.»);
// - «est» for «et» after the noun group that opens the sentence before
//   the attribute «être» takes (AttributApresEt), no word of the sentence
//   but «et» read as a finite verb that may be one there
//   (VerbeFiniPossible: «Le résultat et une liste de fichiers.»; not «Le
//   résultat et une liste de fichiers sont affichés.»), the attribute an
//   adjective or a participle that may also read as a finite verb when no
//   word after it may be one («Le fichier et vide.»: AttributSeulApresEt);
// - «est» for «et» right after the elided negation «n’» («cette fonction
//   n’et disponible que…»), which takes a verb or a clitic next;
// - «se» for «ce» right after the negation's «ne» before a word read
//   only as a finite verb («il ne ce trouve pas»), and between a subject
//   and its verb before a word that neither the determiner nor the
//   pronoun «ce» takes (CeSeulementClitique: «Marie ce lave les mains.»);
// - «ces» for «ses» and «ses» for «ces» as AppuiLocalHomophone takes them:
//   the particle «-ci» or «-là», «à ces dépens», «ces propres yeux».
bool AppuiFortHomophone(Liste* const* debuts, int nbJetons, const Mot* lecture);

// The reading the words beside vouch for takes the gender and number they
// give it: the determiner laid over «là» («le», as the homophone table
// lays it for the pronoun and the determiner alike) is the feminine
// singular «la» before the feminine noun that AppuiLocalHomophone asked
// for. Other readings are left as they are.
void AccordeLectureLocale(Mot* lecture);
