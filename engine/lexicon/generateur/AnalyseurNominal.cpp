/*
 * Searches for a stem, feminine model and plural class that regenerate a lexeme's forms through
 * the inflection rules and read back cleanly through the ending analysis. Analyse narrows the
 * models by gender, then for each model and class cuts a stem, has Formes build the four forms and
 * compares them with the source, and finally has LitSansMarque read each source form back. Cheap
 * comparisons come first, and a failed check moves on to the next class. No state is kept between
 * calls.
 */
#include "engine/lexicon/generateur/AnalyseurNominal.h"

#include <cstring>
#include <set>

#include "engine/lexicon/FlexionNominale.h"
#include "engine/lexicon/TrieTerminaisons.h"

namespace {

// FormeFlechie's form numbers by (gender 1/2, number 1/2).
int NumeroForme(int genre, int nombre)
{
    if (genre == 1) return nombre == 1 ? kFormeMasculinSingulier : kFormeMasculinPluriel;
    return nombre == 1 ? kFormeFemininSingulier : kFormeFemininPluriel;
}

// Bit mask of the genders a model can produce: 1 masculine, 2 feminine, 3 both. Model 23 and
// models 0 to 20 fall in the last case.
int GenresPermis(int modele)
{
    return modele == 21 ? 1 : modele == 22 ? 2 : 3;
}

bool Termine(const std::string& s, const char* fin)
{
    // The size test must come first, since the subtraction would wrap around for a word shorter
    // than the ending. An empty ending matches every word.
    std::size_t n = std::strlen(fin);
    return s.size() >= n && s.compare(s.size() - n, n, fin) == 0;
}

}  // namespace

// The stem length must not exceed the form's length. The two outputs are written even when the
// result is false, so they mean something only after true.
bool AnalyseurNominal::LitSansMarque(const std::string& forme, std::size_t longueurRadical, int modele, int sorte,
                                     int& genre, int& nombre)
{
    const char* debut = forme.data();
    const char* curseur = debut + longueurRadical;
    uint8_t g = 0;
    uint8_t n = 0;
    uint8_t autre = 0;
    bool accepte = false;
    AnalyseTerminaisonNominale(debut, &curseur, debut + forme.size(), 0, modele, sorte, g, n, accepte, autre);
    genre = g;
    nombre = n;
    // Acceptance alone is not enough: the cursor must also have reached the end, or trailing
    // letters would go unread.
    return accepte && autre == 0 && curseur == debut + forme.size();
}

int AnalyseurNominal::SortePourClasse(int classePluriel)
{
    switch (classePluriel) {
        case 0: return 0;
        case 1: return 1;
        case 5:
        case 6: return 3;
        default: return 2;
    }
}

std::vector<std::string> AnalyseurNominal::Formes(const std::string& radical, int modele, int classePluriel)
{
    std::vector<std::string> formes;
    // FormeFlechie is not told the buffer's size, so the room for the longest ending has to be
    // reserved here.
    std::vector<char> tampon(radical.size() + kAllongementMaxFlexion + 1);
    // Analyse indexes the result by position, so this order must stay in step with its indices 0
    // to 3.
    for (int f : {kFormeMasculinSingulier, kFormeFemininSingulier, kFormeFemininPluriel, kFormeMasculinPluriel}) {
        int longueur = 0;
        FormeFlechie(radical.data(), static_cast<int>(radical.size()), tampon.data(), longueur, f, modele,
                     classePluriel);
        formes.emplace_back(tampon.data(), static_cast<std::size_t>(longueur));
    }
    return formes;
}

NominalCompile AnalyseurNominal::Analyse(const LexemeSource& lx)
{
    NominalCompile r;
    // Only the address is kept, so the lexeme must outlive the result.
    r.source = &lx;
    int i = lx.Cherche(lx.lemme);
    // Falls back to index 0 when the lemma is not among the forms, even if there are no forms at
    // all.
    r.formeEntree = i < 0 ? 0 : i;
    if (lx.formes.empty()) return r;

    int genres = 0;
    bool tousEpicenes = true;
    for (const FormeSource& f : lx.formes) {
        // An unspecified gender counts as both. Forms marked 1 and 0 therefore give the mask 3
        // without being all epicene, which selects models 0 to 20 rather than 23.
        int g = f.genre == 0 ? 3 : f.genre;
        genres |= g;
        if (g != 3) tousEpicenes = false;
    }
    std::vector<int> modeles;
    if (genres == 1) {
        modeles = {21};
    } else if (genres == 2) {
        modeles = {22};
    } else if (tousEpicenes) {
        modeles = {23};
    } else {
        for (int m = 0; m <= 20; ++m) modeles.push_back(m);
    }

    std::set<std::string> source;
    for (const FormeSource& f : lx.formes) source.insert(f.forme);

    for (int modele : modeles) {
        const int permis = GenresPermis(modele);
        const int genreReference = permis == 2 ? 2 : 1;
        // The form the stem is cut from: the singular of the reference
        // gender, else the lemma.
        std::string reference = lx.lemme;
        for (const FormeSource& f : lx.formes) {
            int g = f.genre == 0 ? 3 : f.genre;
            int n = f.nombre == 0 ? 3 : f.nombre;
            if ((g & genreReference) && (n & 1)) {
                reference = f.forme;
                break;
            }
        }
        for (int classe : {2, 1, 0, 3, 4, 5, 6}) {
            std::string radical = reference;
            // Class 0 drops only the final l, so "cheval" gives the stem "cheva"; the model's own
            // ending is not removed in this case.
            if (classe == 0) {
                if (!Termine(radical, "l")) continue;
                radical.pop_back();
            } else if (modele <= 11 && genreReference == 1) {
                const char* retire = kModelesFlexion[modele].retire;
                if (!Termine(radical, retire)) continue;
                radical.resize(radical.size() - std::strlen(retire));
            }
            if (radical.empty()) continue;
            std::vector<std::string> construites = Formes(radical, modele, classe);
            // Forms 0 to 3: masc. sing., fem. sing., fem. plur., masc. plur.
            std::set<std::string> donnees;
            if (permis & 1) {
                donnees.insert(construites[0]);
                donnees.insert(construites[3]);
            }
            if (permis & 2) {
                donnees.insert(construites[1]);
                donnees.insert(construites[2]);
            }
            // Equality of the sets rejects both a missing and a surplus form, but says nothing
            // about which gender and number each one has; the next loop checks that.
            if (donnees != source) continue;
            bool accord = true;
            for (const FormeSource& f : lx.formes) {
                int g = (f.genre == 0 ? 3 : f.genre) & permis;
                int n = f.nombre == 0 ? 3 : f.nombre;
                // Each gender and number the form covers is checked. With model 23, a form of
                // gender 0 and number 1 must equal both construites[0] and construites[1].
                for (int gg = 1; gg <= 2 && accord; ++gg)
                    for (int nn = 1; nn <= 2 && accord; ++nn)
                        if ((g & gg) && (n & nn)) {
                            int k = NumeroForme(gg, nn);
                            const std::string& c = construites[k == kFormeMasculinSingulier  ? 0
                                                               : k == kFormeFemininSingulier ? 1
                                                               : k == kFormeFemininPluriel   ? 2
                                                                                             : 3];
                            if (c != f.forme) accord = false;
                        }
            }
            if (!accord) continue;
            // The engine's ending analysis must read every form back, and
            // read no other ending after the stem without marking it.
            const int sorte = SortePourClasse(classe);
            for (const FormeSource& f : lx.formes) {
                // The read-back starts at the stem's length, so the form must really begin with
                // the stem; this also rules out forms shorter than it.
                if (f.forme.compare(0, radical.size(), radical) != 0) {
                    accord = false;
                    break;
                }
                int genre = 0;
                int nombre = 0;
                if (!LitSansMarque(f.forme, radical.size(), modele, sorte, genre, nombre)) {
                    accord = false;
                    break;
                }
                int g = (f.genre == 0 ? 3 : f.genre) & permis;
                int n = f.nombre == 0 ? 3 : f.nombre;
                // A form of one number reads as that number only: an
                // invariable class would read it as both.
                if ((genre & g) != g || (nombre & 3) != n) {
                    accord = false;
                    break;
                }
            }
            // Tries each ending of the table, up to its "FIN" sentinel, after the stem. One that
            // yields a source form is skipped; any other that reads unmarked rules the candidate
            // out.
            for (int k = 0; accord && std::strcmp(kNomsTerminaisonsNominales[k], "FIN") != 0; ++k) {
                const std::string essai = radical + kNomsTerminaisonsNominales[k];
                int genre = 0;
                int nombre = 0;
                if (source.count(essai) == 0 && LitSansMarque(essai, radical.size(), modele, sorte, genre, nombre))
                    accord = false;
            }
            if (!accord) continue;
            r.parRadical = true;
            r.radical = radical;
            r.modele = modele;
            r.classePluriel = classe;
            r.sorte = sorte;
            return r;
        }
    }
    // No candidate fitted: parRadical stays false and must be tested before modele, whose default
    // 0 is also a valid model.
    return r;
}
