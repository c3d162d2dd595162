#pragma once
// The word tests that the rows of the homophone table name: when «à» may be
// the verb form «a», when «au» may be «ai». Each is registered under its name before the table is read, so a
// row that names it runs it.
//
// Marks of a reading that our lexicon does not give (the fourth mark and the
// D mark of a reading) count as absent: a test that needs one of them to
// hold stays false, so its row adds nothing.

#include <string>

class Mot;

// Registers the tests below in the homophone table's registry (idempotent),
// each where the predicate library has not registered its own.
void EnregistreConditionsHomophones();

// «à» after a subject pronoun with no verb before it, or before a definite
// masculine article that a noun or an adjective follows («à le»): the verb
// «a» was meant.
bool SuitPronomOuPrecedeDeterminant(Mot* mot);
// «à» before a past participle (not otherwise read so): «il à mangé».
bool PrecedeParticipe(Mot* mot);
// The weak row of «à»: neither of the above, nor before a participle, a
// colon, a place or a first name; under the settings that allow level-1
// rules (a skill other than 2).
bool AutreConfusionA(Mot* mot);
// «à» right after a hyphen, after the fourth-marked known lexeme 202.
bool SuitTiretApresLexie202(Mot* mot);
// The article «le» (known lexeme 3), singular.
bool EstArticleLeSingulier(Mot* mot);
// «est» standing for «et» before a plural determiner or a subject pronoun
// (no subject pronoun nor demonstrative right before it), after a clause
// that already holds its finite verb, opening the sentence or after a
// comma (past a relative «qui» and its verb to the main clause's verb:
// «ce sont des fichiers qui contiennent des réglages est des
// préférences»): «vous devriez lire le manuel est les exemples» (the verb «être»
// would have no subject left), not «mes amis est mes voisins» (the subject
// group is there, «est» is the verb, its agreement another matter). Also
// before «du» after a group that «du» opens («il mange du pain est du
// fromage»), and after a clause whose verb also reads as a noun right
// after the subject group that opens the sentence («Le script copie les
// fichiers est les réglages…»).
bool EstAvantGroupeApresVerbe(Mot* mot);
// «et» standing for «est» before a noun group «être» takes as attribute:
// «le», «la» or «les» and a superlative («et la meilleure», «et le plus
// simple»), «un» or «une» («et un système libre»), or after «qui» a
// determiner («qui et le nom complet»). The homophone choice weighs the
// clause around it.
bool EtAvantAttributNominal(Mot* mot);
// «est» standing for «et» between two adjectives or participles («est
// noir est blanc»), or before «aux», «d’autres», «de nombreux» after a
// clause that already holds its finite verb, as EstAvantGroupeApresVerbe,
// or right before the verb «est» («modernes est est utile»).
bool EstEntreAttributs(Mot* mot);
// «est» standing for «et» before a word read only as a plural noun, with
// no determiner («des messages est documents», «les indications est
// rappels»): «être» takes a bare noun as attribute only in the singular
// («il est médecin», «c’est fonction de…»); not opening the sentence nor
// after a subject pronoun or a demonstrative.
bool EstAvantNomPluriel(Mot* mot);
// «est» standing for «et» before a noun group that has its own finite verb:
// a determiner right after it, then within six words, before any mark or
// clause word and past capitalised words (a label), a word read only as a
// finite verb («le texte est l’image sont alignés», «…, est les noyaux
// modernes ont développé»). «être» takes the group as attribute, and an
// attribute has no verb of its own; not after a subject pronoun or a
// demonstrative, nor for the cardinal point. The homophone choice weighs
// the words beside it.
bool EstAvantGroupeEtSonVerbe(Mot* mot);
// «est» standing for «et» before the words of a noun group (nouns,
// adjectives, participles, proper nouns, determiners, «de») and a word read
// only as a finite verb of the third person plural: the conjunction joins
// two subjects of that verb («les guides de démarrage est de dépannage sont
// utiles», «les claviers français est anglais diffèrent»); «être» would
// leave that verb with no subject, and its attribute has no verb of its
// own. Not after a subject pronoun or a demonstrative, nor for the
// cardinal point. The homophone choice weighs the words beside it.
bool EstAvantVerbePluriel(Mot* mot);
// «est» standing for «et» between a word read only as a plural noun (or
// adjective or participle, a noun among its readings) and a plural
// determiner, «aux» or «d’autres» («les systèmes de fichiers est les
// accès»): «être» in the singular does not follow a plural subject. Not
// after a subject pronoun or a demonstrative. The homophone choice weighs
// the words beside it (the set a singular subject is taken from, «une des
// raisons est les coûts», is left there).
bool EstEntreGroupesPluriels(Mot* mot);
// «et» standing for «est» before «en cours de» («le fichier et en cours
// d’utilisation»): the phrase is an attribute of «être». The homophone
// choice weighs the group before it.
bool EtAvantEnCours(Mot* mot);
// «est» standing for «et» before the preposition that opened one of the
// five words before it, none of them a finite verb nor a clause's bound,
// in a clause that already holds its finite verb before them
// (PropositionAvecVerbeAvant: «cliquez sur le bouton est sur l’icône»,
// «des outils permettant de lire est d’écrire»; «de» and «d’» count as
// one). Not after a subject pronoun or a demonstrative. The homophone
// choice weighs the clause around it.
bool EstAvantPrepositionRepetee(Mot* mot);
// «est» standing for «et» between the last two items of a list that the
// verb of its clause takes, the three noun groups opened by one determiner
// as written, a comma between the first two («choisissez le point, le
// tiret est le trait d’union»); not after a comma nor a subject pronoun.
// The homophone choice weighs it.
bool EstEntreItemsDeListe(Mot* mot);
// «est» standing for «et» between two bare nouns of a title cited between
// guillemets, a bare noun opening it, a bare noun or «de» right after
// «est», the words of a noun group up to the closing guillemet and no
// determiner nor finite verb in it («« Sauvegarde est restauration »»,
// «« Outils de copie est de synchronisation »»): a title leaves out the
// determiners, a clause of «être» keeps its subject's. Not before an
// adjective or a participle, the attribute «être» may take («« Tout
// changement est visible »»). The homophone choice weighs it.
bool EstEntreNomsDeTitre(Mot* mot);
// «est» standing for «et» before a determiner after the group that
// «entre» opens within six words, none of them a finite verb nor a
// clause's bound, in a clause that already holds its finite verb before
// «entre» («il hésite entre le rouge est le bleu»): the preposition takes
// two groups joined by «et»; «la différence entre les deux est la taille»
// has no verb before «entre», and «être» is its verb. The homophone
// choice weighs it.
bool EstApresGroupeDEntre(Mot* mot);
// «où» before a word read only as a finite verb of the second person
// plural that no inverted subject follows («appuyez sur Entrée où cliquez
// sur OK»), where the rows of «où» laid no conjunction: the relative and
// the interrogative take a subject before such a verb («où vous
// cliquez», «où cliquez-vous»). The homophone choice weighs it.
bool OuAvantVerbeDeuxiemePluriel(Mot* mot);
// «où» between a word read as a noun (an adjective, a participle, a proper
// noun; no finite verb) and a determiner or a preposition, no word read as
// a finite verb or an infinitive after it to the sentence's end («une
// cellule où une plage de cellules.»); the noun right after a definite
// article that repeats the one before «où» may also read as a verb («le
// train où le bus ?»). The homophone choice weighs it.
bool OuEntreGroupesSansVerbe(Mot* mot);
// The words that follow the conjunction «mais» and never the possessive
// «mes» (the word as written in lower case, Mac Roman): a determiner, a
// subject or demonstrative pronoun, and the adverbs that qualify what the
// conjunction joins («mais plutôt», «mais pas», «mais aussi»), and what
// needs a noun before it after a possessive: a preposition, the negation, a
// conjunction or a relative, «nous», «vous», an adverb of the clause. The
// possessive takes its noun, an adjective, a number, «plus» or «très»
// next («mes deux fils», «mes très chers amis»).
bool MotApresMais(const std::string& motApres);
// «mes» standing for «mais» before such a word («précise mes le texte
// reste difficile», «mes les anciens systèmes»), before a word read only
// as a finite verb («mes auront»), or, past at most two adverbs of degree,
// only as a singular adjective («précise mes très difficile»).
bool MesAvantMotDeMais(Mot* mot);
// «la» standing for «là» between a form of «être» and a preposition, an
// adverb of time or place or the clause's closing mark («il est la depuis
// ce matin»).
bool LaApresEtreAvantComplement(Mot* mot);
// The words after which «là» may stand right after «être» where the article
// «la» cannot (written in lower case, Mac Roman): the marks that close a
// clause and a few prepositions and adverbs of time or place.
bool EstApresLaAdverbe(const std::string& mot);
// «Mais» standing for «Mes» at the sentence's start before a bare plural
// noun and its plural verb («Mais amis arrivent ce soir»).
bool MaisEnTeteAvantNomPluriel(Mot* mot);
// «leurs» standing for the pronoun «leur» between a subject pronoun or
// «ne» and a word read only as a finite verb («je leurs parle»).
bool LeursEntreSujetEtVerbe(Mot* mot);

// A noun of place or time that the relative «où» often follows («moment»,
// «jour», «endroit», «répertoire», «cas»…), written in lower case (Mac
// Roman).
bool EstNomDeLieuOuDeTemps(const std::string& mot);
// A determiner as written in lower case (Mac Roman): the articles, the
// contracted «au» and «du», the demonstratives, the possessives,
// «chaque», «aucun», «aucune».
bool EstDeterminantEcrit(const std::string& mot);
// «ou» standing for the relative «où» after a noun of place or time and
// its determiner («le moment», «dans le répertoire», «au cas»), in a
// clause that a preposition opens before the determiner or that already
// holds its finite verb, before a noun group (a determiner, at most six
// more words) and a word read only as a finite verb, with no mark nor
// clause word between: «il faut choisir le moment ou la machine
// redémarre». A coordination there would leave that verb with no
// subject; «le jour ou la nuit tombe», which opens the sentence, may
// coordinate two subjects.
bool OuApresNomDeLieu(Mot* mot);

// Whether three words as written in lower case (Mac Roman; "" past the
// sentence's end) open a phrase that only the preposition «à» comes before,
// never a form of «avoir»: «laquelle», «lequel», «lesquels», «lesquelles»
// (the relative after its preposition), «moins que», the bare «travers»,
// «propos», «côté», «distance», «droite», «gauche», «titre» and «cause»
// before «de», «un moment donné», and «l’aide»,
// «l’exception», «l’instar», «l’insu», «l’égard», «l’issue» followed by
// «de» («à l’aide de»); `nom` adds «l’avance» and «l’origine», which
// «avoir» takes after no subject only.
bool OuvreLocutionDeA(const std::string& premier, const std::string& second, const std::string& troisieme, bool nom);

// «a» before such a phrase, «l’avance» and «l’origine» included: the row
// lays «à» there, the homophone choice weighs it against the subject
// before («configurés a l’aide de leurs paramètres», «de gauche a droite»;
// «il l’aide» is written with the pronoun before the verb).
bool AvantLocutionDeA(Mot* mot);
// «a» before «le» or «les» right after the verb of a subject pronoun that
// opens the sentence («Il va a le marché»): no second finite verb there.
bool ApresVerbeDeSujetAvantArticle(Mot* mot);
// «a» before the elided article «l’» («il ressort a l’autre bout», «permet
// a l’utilisateur»): the rows of the table we keep lay «à» before no
// masculine article, «au» standing for «à le»; the elided one stands
// before either gender. The row lays «à», the homophone choice weighs it
// against the subject before («il a l’habitude»).
bool AvantArticleElide(Mot* mot);

// A reading the lexical stage guessed, as a proper noun, for a word the
// lexicon does not know and that the text writes in capitals, two letters
// or more with perhaps digits after the first («UPG», «LVM2», «XML»): an
// acronym, which names a thing as a proper noun does whatever the lexicon
// lacks. The guess of its category is no guess there, and the homophone
// choice reads it as the text writes it (the words beside a confused word,
// the evidence of its detection); a word capitalised only at its start
// («Flex», perhaps a misspelt word opening the sentence) stays a guess.
bool EstSigleInconnu(const Mot* m);

// The same guess for a word the text writes as a name, a capital and then
// small letters («Grub», «Ubuntu»), when it opens the sentence alone: the
// subject of the sentence's one clause, for the homophone choice between
// «et» and «est» right after it («Grub et un chargeur libre.»), where a
// known proper noun stands as well. Anywhere else such a word stays a guess.
bool EstNomInconnuEnTete(const Mot* m);

// A verb reading of the present participle alone on a word the text does
// not end in «-ant»: the lexicon gives that mode to the third person plural
// of verbs in «-er» («créent», «utilisent») beside their finite readings,
// and no present participle is written so. The homophone choice and the
// word tests here read the word as its other readings (a finite verb),
// or the walks that look for the clause's verb would miss it.
bool EstParticipePresentSansForme(const Mot* m);

// The walks of the clause before a confused word, here and in the homophone
// choice after the parse, on a word as written in lower case (Mac Roman):
// whether it opens a subordinate or a relative clause (a relative pronoun,
// a subordinating conjunction, an interrogative word: the verb seen after
// it may be that clause's), and whether it bounds the clause before the
// word (a punctuation mark, a coordinating conjunction).
bool OuvreSubordonnee(const std::string& mot);
bool BornePropositionAvant(const std::string& mot);
