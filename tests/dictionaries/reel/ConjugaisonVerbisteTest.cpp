// The conjugation tables against Debian's conjugator data (the verbiste
// package's verb list and templates, read by this test only): the simple
// tenses, the imperative and the participles of the reviewed commonest
// verbs exactly (alternatives compared as sets), except the reviewed
// differences of ecarts-verbiste.tsv; over every verb both know, the
// agreement rate is printed.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using MotResultat = InterfaceAnalex::MotResultat;
using Formes = std::set<std::string>;
// The blocks compared: a name, the mode and the tense asked.
struct Bloc {
    // Also the key: the constructor files a template's endings under this text and Ecarts()
    // matches its second column against it, so renaming a block here means renaming it in
    // ecarts-verbiste.tsv too.
    const char* nom;
    const char* groupe;  // the template's element
    const char* temps;
    // Both numbers go unchanged to ConjugueVerbe; the pair 4 and 5, the past participle, also gets
    // its own treatment in Nos.
    int mode, tempsDemande;
};
// The names must stay distinct, since two rows with the same name would append their persons to
// one vector.
const Bloc kBlocs[] = {
    {"indicatif présent", "indicative", "present", 0, 1},
    {"indicatif imparfait", "indicative", "imperfect", 0, 2},
    {"indicatif futur", "indicative", "future", 0, 3},
    {"indicatif passé simple", "indicative", "simple-past", 0, 4},
    {"subjonctif présent", "subjunctive", "present", 1, 1},
    {"subjonctif imparfait", "subjunctive", "imperfect", 1, 2},
    {"conditionnel présent", "conditional", "present", 2, 1},
    {"impératif", "imperative", "imperative-present", 3, 1},
    {"participe présent", "participle", "present-participle", 4, 1},
    {"participe passé", "participle", "past-participle", 4, 5},
};

std::string DossierVerbiste()
{
    // An environment variable that is set but empty counts as unset, so the default folder is
    // used.
    const char* v = std::getenv("ELVORIN_VERBISTE");
    return v != nullptr && *v != 0 ? v : "/usr/share/verbiste-0.1";
}

std::string Texte(xmlNode* n)
{
    // The content comes back as a copy owned by the caller, hence the xmlFree once the string
    // holds its own.
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c != nullptr ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return s;
}

std::vector<xmlNode*> Enfants(xmlNode* n, const char* nom)
{
    std::vector<xmlNode*> v;
    // A null parent gives an empty list, which covers a document without a root; the type test
    // passes over the whitespace text between elements.
    for (xmlNode* c = n != nullptr ? n->children : nullptr; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>(nom)) == 0)
            v.push_back(c);
    return v;
}

// A template: per block, its persons, each the set of its endings.
using Modele = std::map<std::string, std::vector<Formes>>;

struct Verbiste {
    // A verb listed twice in the data keeps the template read last.
    std::map<std::string, std::string> modeles;  // infinitive → template
    std::map<std::string, Modele> tables;
    // True only when both files were parsed and each gave at least one entry; SetUp refuses to run
    // a test otherwise.
    bool lu = false;

    Verbiste()
    {
        const std::string dossier = DossierVerbiste();
        // A missing or malformed file gives a null document without parser messages; it then shows
        // up as lu staying false.
        xmlDocPtr verbes =
            xmlReadFile((dossier + "/verbs-fr.xml").c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
        xmlDocPtr conj =
            xmlReadFile((dossier + "/conjugation-fr.xml").c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
        if (verbes != nullptr && conj != nullptr) {
            for (xmlNode* v : Enfants(xmlDocGetRootElement(verbes), "v")) {
                const auto i = Enfants(v, "i"), t = Enfants(v, "t");
                if (!i.empty() && !t.empty()) modeles[Texte(i[0])] = Texte(t[0]);
            }
            for (xmlNode* t : Enfants(xmlDocGetRootElement(conj), "template")) {
                xmlChar* nom = xmlGetProp(t, reinterpret_cast<const xmlChar*>("name"));
                // The map builds its own string key here, so the attribute's copy can be freed on
                // the next line.
                Modele& m = tables[reinterpret_cast<const char*>(nom)];
                xmlFree(nom);
                for (const Bloc& b : kBlocs)
                    for (xmlNode* g : Enfants(t, b.groupe))
                        for (xmlNode* temps : Enfants(g, b.temps)) {
                            std::vector<Formes>& personnes = m[b.nom];
                            for (xmlNode* p : Enfants(temps, "p")) {
                                // A person without any form still adds an empty set, because
                                // persons are matched by position and dropping one would shift
                                // those after it.
                                Formes f;
                                for (xmlNode* i : Enfants(p, "i")) f.insert(Texte(i));
                                personnes.push_back(f);
                            }
                        }
            }
            lu = !modeles.empty() && !tables.empty();
        }
        // Each document is freed on its own, as one may have loaded while the other failed.
        if (verbes != nullptr) xmlFreeDoc(verbes);
        if (conj != nullptr) xmlFreeDoc(conj);
    }

    // The forms of a verb, per block; empty when unknown.
    std::map<std::string, std::vector<Formes>> Conjugue(const std::string& infinitif) const
    {
        std::map<std::string, std::vector<Formes>> r;
        const auto m = modeles.find(infinitif);
        if (m == modeles.end()) return r;
        // A template is named after a model verb, with a colon between stem and ending. With
        // "aim:er", fin is 6 - 3 - 1 = 2, so "parler" loses two bytes, leaves the stem "parl", and
        // the ending "e" gives "parle".
        const std::size_t deuxPoints = m->second.find(':');
        const auto t = tables.find(m->second);
        if (deuxPoints == std::string::npos || t == tables.end()) return r;
        const std::size_t fin = m->second.size() - deuxPoints - 1;
        // The sizes are unsigned: without this test an ending longer than the infinitive would
        // wrap the subtraction below.
        if (fin > infinitif.size()) return r;
        const std::string radical = infinitif.substr(0, infinitif.size() - fin);
        for (const auto& [bloc, personnes] : t->second) {
            std::vector<Formes>& v = r[bloc];
            for (const Formes& p : personnes) {
                // An empty ending yields the bare stem, whereas an empty set of endings stays
                // empty and still marks a person without a form.
                Formes f;
                for (const std::string& e : p) f.insert(radical + e);
                v.push_back(f);
            }
        }
        return r;
    }
};

// The reviewed differences: verb, block, reason.
std::set<std::pair<std::string, std::string>> Ecarts()
{
    std::set<std::pair<std::string, std::string>> r;
    std::ifstream f(std::string(ELVORIN_SOURCE_TEST) + "/ecarts-verbiste.tsv");
    std::string ligne;
    // If the file cannot be opened the set is empty and no difference is excused.
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream l(ligne);
        std::string verbe, bloc;
        // A line needs both tab-separated fields to count; whatever follows, such as the reason,
        // is not read. The block "*" stands for the whole verb.
        if (std::getline(l, verbe, '\t') && std::getline(l, bloc, '\t')) r.insert({verbe, bloc});
    }
    return r;
}

// The reviewed commonest verbs: the first 200 lemmas after the heading
// "# The commonest verbs." of the constructions file.
std::vector<std::string> VerbesCourants()
{
    std::ifstream f(ELVORIN_CONSTRUCTIONS_VERBES);
    std::vector<std::string> r;
    std::string ligne;
    bool dedans = false;
    // Later lines starting with # do not end the section, so lemmas are taken across subheadings
    // until 200 are held; a shorter list fails the test's size check.
    while (std::getline(f, ligne) && r.size() < 200) {
        if (ligne == "# The commonest verbs.") {
            dedans = true;
            continue;
        }
        if (!dedans || ligne.empty() || ligne[0] == '#') continue;
        // Without a tab, find returns npos and the whole line is taken as the lemma.
        r.push_back(ligne.substr(0, ligne.find('\t')));
    }
    return r;
}

// The conjugator data are parsed once and shared by the tests, while each test gets its own query
// interface.
class ConjugaisonVerbiste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The lexicon is installed before any fixture object exists, and so before monInterface is
        // constructed.
        lexique_reel::InstalleLexique();
        sVerbiste = new Verbiste();
    }
    static void TearDownTestSuite()
    {
        delete sVerbiste;
        sVerbiste = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(monInterface.DonneAnalex(), nullptr);
        ASSERT_TRUE(sVerbiste->lu) << "the verbiste package's data are missing from " << DossierVerbiste()
                                   << " (scripts/test installs the package)";
    }

    // The verb reading of an infinitive, or a cleared record.
    std::unique_ptr<MotResultat> Verbe(const std::string& infinitif)
    {
        int sautes = 0, conjugable = 0;
        InterfaceAnalex::ListeMotsResultat l = monInterface.DonneListeFormes(
            UniChaine(infinitif, UniChaine::kCodageUTF8), &sautes, &conjugable, true, false);
        std::unique_ptr<MotResultat> r;
        // The list's records belong to this loop: the first that qualifies passes to the returned
        // pointer and the others are deleted. EstConjugable answers 0 for a reading to keep. With
        // none, the result is null, which both tests check.
        for (MotResultat* m : l) {
            if (!r && monInterface.EstConjugable(*m) == 0 && m->noCateg == 151)
                r.reset(m);
            else
                delete m;
        }
        return r;
    }

    // Our forms of a block, each person's alternatives as a set. An
    // invariable past participle has no agreeing forms: its masculine
    // singular alone is compared (the conjugator lists four forms for every
    // verb).
    std::vector<Formes> Nos(MotResultat& r, const Bloc& b, std::vector<Formes>* attendus = nullptr)
    {
        // This shortens the caller's own expected list, so Nos must run before that list is
        // rendered for comparison.
        if (attendus != nullptr && b.mode == 4 && b.tempsDemande == 5 && monInterface.EstParticipeInvariable(r) &&
            !attendus->empty())
            attendus->resize(1);
        ListeConjugaison lignes;
        monInterface.ConjugueVerbe(r, 0, b.mode, b.tempsDemande, 0, lignes, nullptr, false, false, 0);
        std::vector<Formes> v;
        for (const auto& l : lignes) {
            Formes f;
            // A line without a form becomes an empty set, shown by Montre as "-", and keeps its
            // place among the persons.
            const std::string t = l->maForme ? l->maForme->PreteCString(UniChaine::kCodageUTF8) : "";
            std::size_t debut = 0;
            while (debut < t.size()) {
                // The last alternative has no slash after it, so npos is brought back to the
                // length. For "paie/paye", barre is 4 and then 9, giving "paie" and "paye"; debut
                // reaches 10 and the loop ends.
                const std::size_t barre = std::min(t.find('/', debut), t.size());
                f.insert(t.substr(debut, barre - debut));
                debut = barre + 1;
            }
            v.push_back(f);
        }
        // Our side is cut to match a single expected participle. Were our list empty, resize would
        // add an empty set, which shows as "-".
        if (attendus != nullptr && attendus->size() == 1 && b.mode == 4 && b.tempsDemande == 5) v.resize(1);
        return v;
    }

    static std::string Montre(const std::vector<Formes>& v)
    {
        // Persons are joined by commas and alternatives by slashes, in the set's sorted order, so
        // the order in which alternatives were listed has no effect. The sets {paie, paye} and {}
        // give "paie/paye, -"; a different number of persons gives a different text.
        std::string s;
        for (const Formes& f : v) {
            s += s.empty() ? "" : ", ";
            std::string p;
            for (const std::string& e : f) p += (p.empty() ? "" : "/") + e;
            s += p.empty() ? "-" : p;
        }
        return s;
    }

    static Verbiste* sVerbiste;
    InterfaceAnalex monInterface;
};

Verbiste* ConjugaisonVerbiste::sVerbiste = nullptr;

TEST_F(ConjugaisonVerbiste, TheCommonestVerbsAgreeSaveTheReviewedDifferences)
{
    const auto ecarts = Ecarts();
    const std::vector<std::string> verbes = VerbesCourants();
    ASSERT_EQ(verbes.size(), 200u);
    int compares = 0;
    for (const std::string& infinitif : verbes) {
        if (ecarts.count({infinitif, "*"}) != 0) {
            // A verb excused as a whole still counts, so that the total can reach 200.
            ++compares;
            continue;
        }
        auto attendus = sVerbiste->Conjugue(infinitif);
        auto r = Verbe(infinitif);
        if (attendus.empty() || !r) {
            // A non-fatal failure lets the remaining verbs be checked, and the verb is left out of
            // the count tested at the end.
            ADD_FAILURE() << infinitif << ": "
                          << (attendus.empty() ? "unknown to the conjugator data" : "no verb reading");
            continue;
        }
        ++compares;
        for (const Bloc& b : kBlocs) {
            const auto a = attendus.find(b.nom);
            // A block the template does not have is skipped, not treated as a mismatch.
            if (a == attendus.end()) continue;
            const std::vector<Formes> nos = Nos(*r, b, &a->second);
            const bool ecart = ecarts.count({infinitif, b.nom}) != 0;
            // A listed block is passed over whether or not its forms differ.
            if (ecart) continue;
            EXPECT_EQ(Montre(nos), Montre(a->second)) << infinitif << ", " << b.nom;
        }
    }
    EXPECT_EQ(compares, 200);
}

// One differing block is enough for a verb not to count as identical. The test needs strictly more
// than eight verbs in ten: of 1000 known, 800 fails and 801 passes.
TEST_F(ConjugaisonVerbiste, TheAgreementRateOverEveryVerbBothKnow)
{
    int connus = 0, identiques = 0;
    long blocs = 0, blocsIdentiques = 0;
    for (const auto& [infinitif, modele] : sVerbiste->modeles) {
        auto r = Verbe(infinitif);
        // Verbs without a reading on our side stay out of the rate altogether.
        if (!r) continue;
        auto attendus = sVerbiste->Conjugue(infinitif);
        ++connus;
        bool tout = true;
        for (const Bloc& b : kBlocs) {
            const auto a = attendus.find(b.nom);
            if (a == attendus.end()) continue;
            ++blocs;
            const std::string nos = Montre(Nos(*r, b, &a->second));
            const bool egal = nos == Montre(a->second);
            blocsIdentiques += egal;
            tout = tout && egal;
        }
        identiques += tout;
    }
    // This must come before the percentages, which divide by connus.
    ASSERT_GT(connus, 0);
    std::printf("verbs both know: %d of %zu; identical: %d (%.1f %%); blocks identical: %ld of %ld (%.1f %%)\n", connus,
                sVerbiste->modeles.size(), identiques, 100.0 * identiques / connus, blocsIdentiques, blocs,
                100.0 * static_cast<double>(blocsIdentiques) / static_cast<double>(blocs));
    // The counts are also recorded as properties in the test report, beside the printed line.
    RecordProperty("verbes", connus);
    RecordProperty("identiques", identiques);
    // Most verbs follow the models both share.
    EXPECT_GT(identiques * 10, connus * 8);
}

}  // namespace
