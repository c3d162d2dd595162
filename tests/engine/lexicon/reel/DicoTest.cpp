// The word lookup on the lexicon compiled from the real dictionary: every
// form of the dictionary's expansion is looked up with Dico::ChercheForme and
// must give a reading with its category, its lemma and its gender and number
// (nouns and adjectives) or its verb form (verbs); forms that the dictionary
// does not hold give no reading of the whole form.

#include "engine/lexicon/Dico.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "tests/engine/lexicon/AnalexLectures.h"

namespace {

using essai_lexique::AnalexLectures;
using essai_lexique::LectureEnregistree;

std::string Variable(const char* nom, const char* defaut)
{
    const char* v = std::getenv(nom);
    return v != nullptr && *v != 0 ? v : defaut;
}

// The analyser of the test: verb readings get their lexeme record (the
// verb's infinitive is its lemma).
class AnalexVerbes : public AnalexLectures {
public:
    bool ConstruisLectureVerbe(const LectureVerbe& v) override
    {
        AnalexLectures::ConstruisLectureVerbe(v);
        auto* verbe = new (&monTasMots) LexieVerbe();
        if (verbe->InitialiseVerbe(this, v.adresse, v.position, 0, v.forme, static_cast<int>(std::strlen(v.forme)), 0,
                                   '-')) {
            mesLectures.back().lexie = verbe;
        }
        return true;
    }
};

// Forms whose source lemma is not a spelling of their own entry: "chef-
// d’œuvre" (typographic apostrophe) for "chefs-d'œuvre", "quelque" for its
// elided whole form, "vx" for "souventefois".
const std::set<std::string> kLemmesParticuliers = {"chefs-d'\xCFuvre", "quelqu'", "souventefois"};

// Whether the ending class of a model holds the form code.
bool ClasseDonneCode(int modele, int classe, int code)
{
    const TablesParadigmes* t = TablesParadigmes::DonneInstance();
    if (t == nullptr) return false;
    for (const uint8_t* p = t->DonnePaires(modele); p != nullptr; p += 2) {
        if ((p[0] & 0x7F) == classe) {
            const uint8_t* ensemble = t->DonneEnsemble(p[1]);
            if (ensemble != nullptr && EnsembleContient(ensemble, code)) return true;
        }
        if ((p[0] & 0x7F) == 0 || (p[0] & 0x80)) break;
    }
    return false;
}

TEST(DicoReel, ChaqueFormeDonneSaLecture)
{
    const std::string dossierHunspell = Variable("ELVORIN_HUNSPELL_DIR", ELVORIN_HUNSPELL_DIR_TEST);
    const std::string donnees = Variable("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST);
    if (!std::ifstream(dossierHunspell + "/fr.aff").good() || !std::ifstream(donnees + "/Zaduzodu.psi").good()) {
        GTEST_FAIL() << "no dictionary in " << dossierHunspell << " or no compiled lexicon in " << donnees;
    }
    MetsDossierLexique(donnees);
    InitialiseTablesHuff();
    AnalexVerbes analex;
    Dico dico(&analex);
    analex.monDico = &dico;
    dico.Ouvre(Dico::kRacineDesTables);
    ASSERT_TRUE(dico.EstOuvert());

    CompilateurLexique compilateur;
    compilateur.Lis(dossierHunspell + "/fr.aff", dossierHunspell + "/fr.dic", ELVORIN_CORRESPONDANCES_TEST);
    // The build's semantic sources, which make the names that take an
    // article proper nouns.
    compilateur.LisSourcesSemantiques(ELVORIN_PARTAGE_TEST);
    if (!std::string(ELVORIN_VILLES_TEST).empty()) compilateur.LisVilles(ELVORIN_VILLES_TEST);
    compilateur.Analyse();

    long formes = 0, manquees = 0, lemmesSansL = 0;
    std::map<int, long> manqueesParCategorie;
    std::vector<std::string> messages;
    std::unordered_set<std::string> toutes;
    std::vector<std::string> echantillon;
    char lemme[512];
    for (const auto& [cle, lx] : compilateur.DonneSource().DonneLexemes()) {
        for (const FormeSource& f : lx.formes) {
            ++formes;
            toutes.insert(f.forme);
            if (formes % 20 == 0) echantillon.push_back(f.forme);
            analex.Vide();
            analex.monTasMots.Vide();
            dico.ChercheForme(f.forme.data(), f.forme.data() + f.forme.size(), false, true, false, -1);
            bool trouvee = false;
            for (const LectureEnregistree& l : analex.mesLectures) {
                if (l.categorie != lx.categorie || l.longueur != static_cast<int>(f.forme.size()) ||
                    l.lexie == nullptr) {
                    continue;
                }
                int n = 0;
                l.lexie->DonneFormeCanonique(0, lemme, sizeof lemme, &n);
                const std::string lu(lemme, static_cast<std::size_t>(std::max(n, 0)));
                // Proper nouns are capitalised by their record; a few
                // entries of the source have another spelling as lemma (a
                // typographic apostrophe, an abbreviation).
                const bool majuscule = (lx.categorie == 67 || lx.categorie == 68) && !lu.empty() &&
                                       lx.lemme.size() == lu.size() && lx.lemme.substr(1) == lu.substr(1);
                if (lx.lemme != lu && !majuscule && kLemmesParticuliers.count(f.forme) == 0) {
                    // Stems of words in -al with a feminine model: the record
                    // appends the model's masculine ending but not the "l"
                    // that the compiler took off (counted apart).
                    if (lx.EstFlechi() && (l.lexie->DonneCodeMorpho() & 0xF) == 0 && lx.lemme == lu + "l") {
                        ++lemmesSansL;
                    } else {
                        continue;
                    }
                }
                if (lx.EstVerbe()) {
                    bool codes = true;
                    for (std::size_t c = 0; c < f.codes.size(); ++c)
                        if (f.codes.test(c))
                            codes &= ClasseDonneCode(l.modele, l.classeTerminaison, static_cast<int>(c));
                    if (!codes) continue;
                } else if (lx.EstFlechi()) {
                    const int genre = l.classeFlexion >> 2, nombre = l.classeFlexion & 3;
                    if (f.genre != 0 && (genre & f.genre) == 0) continue;
                    if (f.nombre != 0 && (nombre & f.nombre) == 0) continue;
                }
                trouvee = true;
                break;
            }
            if (!trouvee) {
                ++manquees;
                ++manqueesParCategorie[lx.categorie];
                if (messages.size() < 60) {
                    std::string m = f.forme + " (" + lx.lemme + ", " + std::to_string(lx.categorie) + "):";
                    for (const LectureEnregistree& l : analex.mesLectures) {
                        int n = 0;
                        if (l.lexie != nullptr) l.lexie->DonneFormeCanonique(0, lemme, sizeof lemme, &n);
                        m += " [" + std::to_string(l.categorie) + " " +
                             (l.lexie != nullptr ? std::string(lemme, static_cast<std::size_t>(std::max(n, 0))) : "-") +
                             " " + std::to_string(l.classeFlexion) + " " + std::to_string(l.longueur) + "]";
                    }
                    messages.push_back(m);
                }
            }
        }
    }
    std::cout << "forms: " << formes << ", without their reading: " << manquees
              << ", readings of -al stems whose lemma lacks its l: " << lemmesSansL << "\n";
    for (const auto& [categorie, n] : manqueesParCategorie)
        std::cout << "  category " << categorie << ": " << n << "\n";
    for (const std::string& m : messages) std::cout << "  " << m << "\n";
    EXPECT_GT(formes, 300000);
    EXPECT_EQ(manquees, 0);
    EXPECT_EQ(lemmesSansL, 0);

    // Absent forms: a present form with one letter changed.
    const std::string lettres = "eaistnrulo";
    long absentes = 0, lues = 0, plurielsS = 0;
    std::vector<std::string> absentesLues;
    for (std::size_t i = 0; i < echantillon.size(); ++i) {
        std::string f = echantillon[i];
        f[(i * 7) % f.size()] = lettres[i % lettres.size()];
        if (toutes.count(f) != 0) continue;
        ++absentes;
        analex.Vide();
        analex.monTasMots.Vide();
        dico.ChercheForme(f.data(), f.data() + f.size(), false, true, false, -1);
        for (const LectureEnregistree& l : analex.mesLectures) {
            // A faulty form of a lexeme is read with its mark: an ending
            // that the analysis flags, a verb ending completed, a
            // correction, or the explanation of the plural "s" of an
            // invariable word (counted apart: without the trait of the
            // lexemes that take no plural, "mals" is the adverb "mal" and
            // its "s").
            if (l.longueur == static_cast<int>(f.size()) && l.fautive == 0 && l.corrections == 0) {
                if (l.explication) {
                    ++plurielsS;
                    continue;
                }
                ++lues;
                if (absentesLues.size() < 20) absentesLues.push_back("absent " + f + " read as " + l.forme);
                break;
            }
        }
    }
    std::cout << "absent forms: " << absentes << ", read: " << lues
              << ", readings of an invariable word with its plural s: " << plurielsS << "\n";
    for (const std::string& m : absentesLues) std::cout << "  " << m << "\n";
    EXPECT_GT(absentes, 10000);
    EXPECT_EQ(lues, 0);
}

}  // namespace
