/*
 * Runs the command-line dictionary: ExecuteDico checks the arguments, picks the command named in
 * argv[1], and returns an exit code after writing results to one stream and messages to another.
 * Some commands are handed to sibling modules, several of which answer a negative code to ask for
 * the usage text; the others search here through InterfaceAnalex or the bdx search classes.
 * Searches that use the analyser need PrepareAnalyseur first, which sets up process-wide state
 * once. Answers that come through a callback are gathered by small receiver objects, waited for
 * with a condition variable or by turning the run loop.
 */
#include "app/dico/ProgrammeDico.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "app/dico/ProgrammeDicoAnalogies.h"
#include "app/dico/ProgrammeDicoArticles.h"
#include "app/dico/ProgrammeDicoConjugaison.h"
#include "app/dico/ProgrammeDicoEtymologie.h"
#include "app/dico/ProgrammeDicoGuides.h"
#include "app/dico/ProgrammeDicoPerso.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/RechercheDicoAnagrammes.h"
#include "dictionaries/RechercheDicoPerso.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"
#include "platform/runloop/Boucle.h"

namespace {

constexpr const char* kProgramme = "elvorin-dico";

// Waits for the proposals of the search thread.
class AttenteResultats : public bdx::ReceveurRechercheDico {
public:
    void RecoisResultatsRecherche(bdx::RechercheDico*, const UniChaine&,
                                  const bdx::ListeInfoPourFormeDico& resultats) override
    {
        // The list and the flag change under one lock, so the waiting thread can't see the flag
        // set with the old list.
        std::lock_guard<std::mutex> verrou(monMutex);
        mesResultats = resultats;
        jAiRecu = true;
        maCondition.notify_all();
    }
    bdx::ListeInfoPourFormeDico Attends()
    {
        std::unique_lock<std::mutex> verrou(monMutex);
        // The predicate covers an answer delivered before the wait starts as well as a spurious
        // wake-up. There is no time limit, so a search has to deliver something, even an empty
        // list, for the program to go on.
        maCondition.wait(verrou, [&] { return jAiRecu; });
        return mesResultats;
    }

private:
    std::mutex monMutex;
    std::condition_variable maCondition;
    // Never reset, so one receiver serves one search: a second wait would return at once.
    bool jAiRecu = false;
    bdx::ListeInfoPourFormeDico mesResultats{16};
};

// Well-formed UTF-8 (no overlong form, no surrogate, at most U+10FFFF).
bool EstUTF8(const char* texte)
{
    // Unsigned bytes are needed for the comparisons below; with a signed char, a byte such as 0xC3
    // would be negative and pass for ASCII.
    const auto* s = reinterpret_cast<const unsigned char*>(texte);
    while (*s) {
        int n = 0;
        uint32_t c = *s;
        // The lead byte gives the number n of continuation bytes and its own payload bits. A stray
        // continuation byte (0x80 to 0xBF) or a lead byte from 0xF8 up matches no case and is
        // refused.
        if (c < 0x80)
            n = 0;
        else if ((c & 0xE0) == 0xC0)
            n = 1, c &= 0x1F;
        else if ((c & 0xF0) == 0xE0)
            n = 2, c &= 0x0F;
        else if ((c & 0xF8) == 0xF0)
            n = 3, c &= 0x07;
        else
            return false;
        ++s;
        for (int i = 0; i < n; ++i, ++s) {
            // A sequence cut short meets the terminating zero here, which is no continuation byte,
            // so the loop never reads past the end of the string.
            if ((*s & 0xC0) != 0x80) return false;
            // Six bits are added per byte: for "é" (C3 A9), 0x03 becomes (0x03 << 6) | 0x29 =
            // 0xE9.
            c = (c << 6) | (*s & 0x3F);
        }
        // Smallest code point that needs n continuation bytes; a lower value is an overlong form.
        // C0 80, for instance, decodes to 0, below 0x80, and is refused.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    }
    return true;
}

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

void EcrisLigne(std::ostream& sortie, const bdx::InfoPourFormeDico& info)
{
    char drapeaux[16];
    // At least three hexadecimal digits, padded with zeros: 5 is written 0x005.
    std::snprintf(drapeaux, sizeof drapeaux, "0x%03x", info.booleens);
    sortie << Utf8(info.maForme) << '\t' << Utf8(info.maTerminaison) << '\t' << info.maCateg << '\t' << info.monNoMot
           << '\t' << info.maFreq << '\t' << drapeaux << '\n';
}

// The lexical analyser's set-up on the lexicon of `donnees`, once, and the
// personal dictionary's store, for the personal search: false when the
// lexicon's tables cannot be read (the personal search is then left out).
bool PrepareAnalyseur(const std::string& donnees)
{
    // The static initialiser runs on the first call only, and a failure is remembered like a
    // success. A later call with another folder gets the first answer and changes nothing.
    static const bool pret = [&] {
        // The folder has to be set before the tables are read from it.
        MetsDossierLexique(donnees);
        try {
            InitialiseTablesHuff();
        } catch (...) {
            // A table that can't be read becomes a plain false, and the steps after it are not
            // run.
            return false;
        }
        ChargeTableLexiesConnuesInstallee();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        DicoUsagerDisque::Installe();
        InstalleModeleVerbeUsager();
        return true;
    }();
    return pret;
}

// The proposals of the main list and of the personal dictionary, ranked
// together: the best twelve.
bdx::ListeInfoPourFormeDico Propositions(const UniChaine& texte, const bdx::ListeInfoPourFormeDico& principales,
                                         const std::string& donnees)
{
    // The personal search is given the same limit as the final list, since the best twelve could
    // all come from one side.
    constexpr unsigned long kNombre = 12;
    // The ranking depends on the typed text, so both sources have to be inserted in this one list
    // to be compared on equal terms.
    bdx::ListePrioriteFormes meilleurs{bdx::CompareInfoPourFormeDico(texte, 0)};
    for (unsigned long i = 0; i < principales.DonneTaille(); ++i) meilleurs.Insere(principales[i], kNombre);
    // Without the analyser the main proposals are still returned, so a prefix search works with
    // less, where the commands built on InterfaceAnalex stop with code 2.
    if (PrepareAnalyseur(donnees)) {
        // Declared before the search that holds its address, so that it is destroyed after it.
        AttenteResultats attente;
        bdx::RechercheDicoPerso perso(&attente, static_cast<int>(kNombre));
        perso.Recherche(texte, 0);
        const bdx::ListeInfoPourFormeDico personnelles = attente.Attends();
        for (unsigned long i = 0; i < personnelles.DonneTaille(); ++i) meilleurs.Insere(personnelles[i], kNombre);
    }
    bdx::ListeInfoPourFormeDico resultats(16);
    bdx::VideDansListe(meilleurs, resultats);
    return resultats;
}

// Collects the proposals the messenger delivers on this thread.
class AttentePropositions : public bdx::ReceveurDonnePropositions {
public:
    void RecoisPropositions(const UniChaine&, bdx::ListePropositions propositions) override
    {
        mesPropositions = std::move(propositions);
        // Deliveries are counted apart from their contents, so that an empty answer can be told
        // from no answer yet. No lock is needed, as the run loop calls this on the waiting thread.
        ++monNbLivraisons;
    }
    bdx::ListePropositions mesPropositions;
    int monNbLivraisons = 0;
};

std::string Utf8MacRoman(const char* texte)
{
    // The length is capped at the field's size, so a text that fills its field without a final
    // zero is not read beyond it.
    return Utf8(UniChaine(texte, UniChaine::kCodageMacRoman,
                          static_cast<int>(strnlen(texte, InterfaceAnalex::MotResultat::kTailleTexte))));
}

// One record: form, canonical form, category label, lexeme, category,
// flags (hexadecimal).
void EcrisMotResultat(std::ostream& sortie, const InterfaceAnalex::MotResultat& r)
{
    char drapeaux[16];
    std::snprintf(drapeaux, sizeof drapeaux, "0x%03x", r.masqueFormat);
    sortie << Utf8MacRoman(r.mot) << '\t' << Utf8MacRoman(r.fCanon) << '\t' << Utf8MacRoman(r.categorieMot) << '\t'
           << r.noMot << '\t' << r.noCateg << '\t' << drapeaux << '\n';
}

int Cherche(const UniChaine& texte, bool retrait, std::ostream& sortie, std::ostream& erreurs)
{
    InterfaceAnalex interface;
    // A working copy, given to both calls below: a change the first one makes to it carries over
    // to the second.
    UniChaine cherche = texte;
    std::unique_ptr<InterfaceAnalex::MotResultat> trouve(interface.ChercheMotResultat(cherche, retrait));
    // A lexeme number of 0 in the record means that nothing was found.
    if (trouve->noMot == 0) {
        erreurs << kProgramme << " : aucun résultat\n";
        return 1;
    }
    int sautes = 0, conjugable = 0;
    InterfaceAnalex::ListeMotsResultat lectures =
        interface.DonneListeFormes(cherche, &sautes, &conjugable, true, false);
    // The list holds plain pointers that belong to the caller: each record is deleted as soon as
    // it is written.
    for (InterfaceAnalex::MotResultat* r : lectures) {
        EcrisMotResultat(sortie, *r);
        delete r;
    }
    return 0;
}

int Propose(const UniChaine& texte, bool sousLocutions, int categorie, std::ostream& sortie, std::ostream& erreurs)
{
    InterfaceAnalex interface;
    AttentePropositions attente;
    interface.DonneMessagerPropositions(&attente);
    interface.DemandePropositions(texte, sousLocutions, static_cast<std::uint16_t>(categorie));
    // The answer is delivered through this thread's run loop, so the loop has to turn while
    // waiting; a blocking wait would hold the delivery back. After 30 seconds without a delivery
    // the command gives up with code 2, whereas an empty delivery ends the wait and leads to code
    // 1.
    if (!plat::Boucle::Courante().TourneJusqua([&] { return attente.monNbLivraisons > 0; }, std::chrono::seconds(30))) {
        erreurs << kProgramme << " : les recherches n'ont pas répondu\n";
        return 2;
    }
    for (const auto& p : attente.mesPropositions)
        sortie << Utf8(p->maForme) << '\t' << Utf8(p->monComplement) << '\t' << Utf8(p->maCategorie) << '\t'
               << p->monNoCateg << '\t' << p->monNoMot << '\n';
    if (!attente.mesPropositions.empty()) return 0;
    erreurs << kProgramme << " : aucun résultat\n";
    return 1;
}

// The words of a joker pattern: a record a line, then "total" and the
// number of distinct results.
int Motif(const UniChaine& motif, bool sansAccents, std::ostream& sortie, std::ostream& erreurs)
{
    InterfaceAnalex interface;
    InterfaceAnalex::ListeMotsResultat trouves;
    int rendus = 0, total = 0;
    // A refused pattern is a usage error (code 2), distinct from a valid pattern that matches no
    // word (code 1).
    if (!interface.ChercheMotif(motif, sansAccents ? 0x01 : 0, true, &trouves, &rendus, &total)) {
        erreurs << kProgramme << " : motif de recherche non valide\n";
        return 2;
    }
    for (InterfaceAnalex::MotResultat* r : trouves) {
        EcrisMotResultat(sortie, *r);
        delete r;
    }
    if (trouves.empty()) {
        erreurs << kProgramme << " : aucun résultat\n";
        return 1;
    }
    // Written only after at least one record, so an empty search leaves the output stream empty.
    sortie << "total\t" << total << '\n';
    return 0;
}

// Every written form of the readings of a word, a form a line.
int Formes(const UniChaine& mot, std::ostream& sortie, std::ostream& erreurs)
{
    InterfaceAnalex interface;
    int sautes = 0, conjugable = 0;
    InterfaceAnalex::ListeMotsResultat lectures = interface.DonneListeFormes(mot, &sautes, &conjugable, true, false);
    // The set merges the forms shared by several readings into one line and gives the output a
    // fixed order, whatever the order of the readings.
    std::set<UniChaine> formes;
    for (InterfaceAnalex::MotResultat* r : lectures) {
        // A record without a lexeme has no forms to ask for, but it still has to be deleted below.
        if (r->noMot != 0) interface.DonneToutesLesFormes(*r, formes);
        delete r;
    }
    for (const UniChaine& f : formes) sortie << Utf8(f) << '\n';
    if (!formes.empty()) return 0;
    erreurs << kProgramme << " : aucun résultat\n";
    return 1;
}

int Usage(std::ostream& erreurs)
{
    // The help goes to the error stream, so that a script reading the results never takes it for
    // one.
    erreurs << UsageDico();
    return 2;
}

int Trouve(const bdx::ListeInfoPourFormeDico& l, std::ostream& sortie, std::ostream& erreurs)
{
    for (unsigned long i = 0; i < l.DonneTaille(); ++i) EcrisLigne(sortie, l[i]);
    if (l.DonneTaille() > 0) return 0;
    erreurs << kProgramme << " : aucun résultat\n";
    return 1;
}

}  // namespace

std::string UsageDico()
{
    return "usage : elvorin-dico prefixe TEXTE\n"
           "        elvorin-dico anagrammes LETTRES [--plus N] [--moins N] [--noms-propres] [--sans-accents]\n"
           "        elvorin-dico cherche TEXTE [--sans-retrait]\n"
           "        elvorin-dico propose TEXTE [--sous-locutions] [--categorie N]\n"
           "        elvorin-dico motif MOTIF [--sans-accents]\n"
           "        elvorin-dico formes MOT\n"
           "        elvorin-dico etymologie MOT\n"
           "        elvorin-dico histoire MOT\n"
           "        elvorin-dico analogies MOT [--onomastique] [--entrees]\n"
           "        elvorin-dico guides TEXTE\n"
           "        elvorin-dico guide N\n"
           "        elvorin-dico conjugue VERBE [--mode M --temps T] [--auxiliaire 0|1|2] [--pronominal] [--feminin] "
           "[--pluriel]\n"
           "        elvorin-dico conjugue --article VERBE [--pronominal]\n"
           "        elvorin-dico article MOT --definitions|--entete|--synonymes|--historique\n"
           "        elvorin-dico groupe MOT\n"
           "        elvorin-dico illustrations MOT\n"
           "        elvorin-dico famille MOT [--sorte 0|1|2]\n"
           "        elvorin-dico hasard [--sorte 0|1|2|3|4]\n"
           "        elvorin-dico perso liste|exporte FICHIER|importe FICHIER\n"
           "Chaque ligne : forme, terminaison, catégorie, lexie, fréquence, drapeaux (séparés par des tabulations).\n"
           "N va de 0 à 2. Sortie 0 : trouvé ; 1 : aucun résultat ; 2 : usage incorrect ou lexique absent.\n";
}

int ExecuteDico(int argc, char** argv, const std::string& donnees, std::ostream& sortie, std::ostream& erreurs)
{
    // This command and the next are handled before the argument count is checked, as they may come
    // without a further argument: with argc 2 the vector built from argv + 2 is empty.
    if (argc >= 2 && std::string(argv[1]) == "hasard") {
        const int code =
            ExecuteDicoArticles("hasard", std::vector<std::string>(argv + 2, argv + argc), donnees, sortie, erreurs);
        // A negative code from the module means arguments it doesn't accept; other codes pass
        // through as the program's own.
        return code < 0 ? Usage(erreurs) : code;
    }
    if (argc >= 2 && std::string(argv[1]) == "perso") {
        for (int i = 2; i < argc; ++i) {
            if (!EstUTF8(argv[i])) {
                erreurs << kProgramme << " : le texte n'est pas en UTF-8\n";
                return 2;
            }
        }
        const int code = ExecuteDicoPerso(std::vector<std::string>(argv + 2, argv + argc), donnees, sortie, erreurs);
        return code < 0 ? Usage(erreurs) : code;
    }
    // From here on argv[2] exists, which the branches below rely on when they read it without a
    // check.
    if (argc < 3) return Usage(erreurs);
    const std::string commande = argv[1];
    if (commande == "article" || commande == "groupe" || commande == "famille" || commande == "illustrations") {
        for (int i = 2; i < argc; ++i)
            if (!EstUTF8(argv[i])) {
                erreurs << kProgramme << " : le texte n'est pas en UTF-8\n";
                return 2;
            }
        const int code =
            ExecuteDicoArticles(commande, std::vector<std::string>(argv + 2, argv + argc), donnees, sortie, erreurs);
        return code < 0 ? Usage(erreurs) : code;
    }
    if (commande == "etymologie" || commande == "histoire") {
        if (argc != 3) return Usage(erreurs);
        if (!EstUTF8(argv[2])) {
            erreurs << kProgramme << " : le texte n'est pas en UTF-8\n";
            return 2;
        }
        return ExecuteDicoEtymologie(commande, argv[2], donnees, sortie, erreurs);
    }
    if (commande == "conjugue") {
        // The verb may come after an option, as in "--article VERBE", so every argument is checked
        // and not just argv[2].
        for (int i = 2; i < argc; ++i)
            if (!EstUTF8(argv[i])) {
                erreurs << kProgramme << " : le texte n'est pas en UTF-8\n";
                return 2;
            }
        const int code =
            ExecuteDicoConjugaison(std::vector<std::string>(argv + 2, argv + argc), donnees, sortie, erreurs);
        return code < 0 ? Usage(erreurs) : code;
    }
    if (commande == "motif" || commande == "formes") {
        if (!EstUTF8(argv[2])) {
            erreurs << kProgramme << " : le texte n'est pas en UTF-8\n";
            return 2;
        }
        bool sansAccents = false;
        for (int i = 3; i < argc; ++i) {
            // Only the pattern search takes an option; anything after the word of "formes" ends in
            // the usage text.
            if (commande == "motif" && std::string(argv[i]) == "--sans-accents")
                sansAccents = true;
            else
                return Usage(erreurs);
        }
        // Comes after the options are checked, so a mistyped command fails without loading the
        // lexicon.
        if (!PrepareAnalyseur(donnees)) {
            erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
            return 2;
        }
        const UniChaine mot(argv[2], UniChaine::kCodageUTF8);
        return commande == "motif" ? Motif(mot, sansAccents, sortie, erreurs) : Formes(mot, sortie, erreurs);
    }
    if (commande == "analogies") {
        if (!EstUTF8(argv[2])) {
            erreurs << kProgramme << " : le texte n'est pas en UTF-8\n";
            return 2;
        }
        const std::vector<std::string> options(argv + 3, argv + argc);
        // Options are checked here, before the call, so the module receives only these two,
        // possibly repeated.
        for (const std::string& o : options)
            if (o != "--onomastique" && o != "--entrees") return Usage(erreurs);
        return ExecuteDicoAnalogies(argv[2], options, donnees, sortie, erreurs);
    }
    if (commande == "guides" || commande == "guide") {
        if (argc != 3) return Usage(erreurs);
        if (!EstUTF8(argv[2])) {
            erreurs << kProgramme << " : le texte n'est pas en UTF-8\n";
            return 2;
        }
        return ExecuteDicoGuides(commande, argv[2], donnees, sortie, erreurs);
    }
    const bool prefixe = commande == "prefixe";
    const bool cherche = commande == "cherche";
    const bool propose = commande == "propose";
    // What remains is one of four commands; the anagram search is the case where the three flags
    // are all false.
    if (!prefixe && !cherche && !propose && commande != "anagrammes") return Usage(erreurs);
    if (!EstUTF8(argv[2])) {
        erreurs << kProgramme << " : le texte n'est pas en UTF-8\n";
        return 2;
    }
    const UniChaine texte(argv[2], UniChaine::kCodageUTF8);
    if (cherche || propose) {
        bool retrait = true;
        bool sousLocutions = false;
        int categorie = 0;
        for (int i = 3; i < argc; ++i) {
            const std::string a = argv[i];
            if (cherche && a == "--sans-retrait") {
                retrait = false;
            } else if (propose && a == "--sous-locutions") {
                sousLocutions = true;
            } else if (propose && a == "--categorie" && i + 1 < argc) {
                // The increment consumes the value, so the loop doesn't read it as an option. As
                // the last argument, "--categorie" fails the test above and gives the usage text.
                const std::string n = argv[++i];
                // One to three digits only, so std::stoi can neither throw nor overflow: "12"
                // passes, while "-1", "1a" and "0012" are refused.
                if (n.empty() || n.size() > 3 || n.find_first_not_of("0123456789") != std::string::npos)
                    return Usage(erreurs);
                categorie = std::stoi(n);
                // The number has to stay below the count of category labels; this bound also keeps
                // it from being cut by the later cast to 16 bits.
                if (categorie >= kNbCategoriesEtiquettes) return Usage(erreurs);
            } else {
                return Usage(erreurs);
            }
        }
        if (!PrepareAnalyseur(donnees)) {
            erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
            return 2;
        }
        return cherche ? Cherche(texte, retrait, sortie, erreurs)
                       : Propose(texte, sousLocutions, categorie, sortie, erreurs);
    }
    bdx::OptionsAutomate options;
    if (prefixe) {
        if (argc != 3) return Usage(erreurs);
    } else {
        for (int i = 3; i < argc; ++i) {
            const std::string a = argv[i];
            if (a == "--noms-propres") {
                options.drapeaux |= bdx::RechercheDicoAnagrammes::kAvecNomsPropres;
            } else if (a == "--sans-accents") {
                options.drapeaux |= bdx::OptionsAutomate::kSansAccents;
            } else if ((a == "--plus" || a == "--moins") && i + 1 < argc) {
                const std::string n = argv[++i];
                // Just these three one-character values pass, which makes the digit subtraction
                // below enough: '2' - '0' is 2. If the option is repeated, the last value wins.
                if (n != "0" && n != "1" && n != "2") return Usage(erreurs);
                (a == "--plus" ? options.nbLettresAjoutees : options.nbSuppressionsPermises) =
                    static_cast<uint8_t>(n[0] - '0');
            } else {
                return Usage(erreurs);
            }
        }
    }

    // Has to outlive the search below, which keeps its address; the order of declaration ensures
    // it.
    AttenteResultats attente;
    bdx::RechercheDicoZaduzodu principale(UniChemin((donnees + "/Zaduzodu.03.psi").c_str()), &attente, 12);
    if (!principale.EstOuvert()) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "/Zaduzodu.03.psi\n";
        return 2;
    }
    if (prefixe) {
        principale.Recherche(texte, 0);
        // The wait happens while the arguments are built, so the main search is finished before
        // the personal one starts.
        return Trouve(Propositions(texte, attente.Attends(), donnees), sortie, erreurs);
    }
    bdx::RechercheDicoAnagrammes anagrammes(UniChemin((donnees + "/Zaduzodu.09.psi").c_str()), &principale);
    if (!anagrammes.EstOuvert()) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "/Zaduzodu.09.psi\n";
        return 2;
    }
    // Required here, unlike for a prefix, because the anagram query itself goes through the
    // analyser.
    if (!PrepareAnalyseur(donnees)) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    // The query interface's search: the letters and a «?» a letter more,
    // up to two fewer, accents ignored, proper nouns.
    UniChaine requete = texte;
    for (int i = 0; i < options.nbLettresAjoutees; ++i) requete.AjouteFin("?", UniChaine::kCodageUTF8);
    unsigned choix = 0;
    if (options.drapeaux & bdx::OptionsAutomate::kSansAccents) choix |= 0x01;
    if (options.drapeaux & bdx::RechercheDicoAnagrammes::kAvecNomsPropres) choix |= 0x20;
    // Any count above 0 sets the same bit. With --sans-accents and --moins 2, choix is 0x01 | 0x08
    // = 0x09.
    if (options.nbSuppressionsPermises > 0) choix |= 0x08;
    InterfaceAnalex interface;
    InterfaceAnalex::ListeMotsResultat trouves;
    int rendus = 0, total = 0;
    UniChaine resume;
    interface.ChercheAnagrammes(requete, choix, &trouves, &rendus, &total, &resume);
    // These records also belong to the caller and are freed once written.
    for (InterfaceAnalex::MotResultat* r : trouves) {
        EcrisMotResultat(sortie, *r);
        delete r;
    }
    if (trouves.empty()) {
        erreurs << kProgramme << " : aucun résultat\n";
        return 1;
    }
    // The summary closes the output after the records, and is left out when nothing was found.
    sortie << "résumé\t" << Utf8(resume) << '\n';
    return 0;
}
