/*
 * Turns each verb's forms into stems plus ending classes, then gives a model number to every
 * distinct list of classes. Analyse drives the work: it splits the verbs, matches the personal
 * models to them, and only then numbers the models and fills the paradigm tables.
 * LisModelesPersonnels has to run before Analyse, which resolves only the personal models already
 * read. The compiled verbs and the index keep pointers to the lexemes of the LexiqueSource, so
 * that lexicon must outlive this object and its lexemes must stay in place.
 */
#include "engine/lexicon/generateur/AnalyseurVerbes.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <tuple>

#include "engine/lexicon/Terminaisons.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"

int AnalyseurVerbes::ClasseDeTerminaison(const std::string& terminaison)
{
    for (int i = 0; i < kNbTerminaisonsVerbales; ++i)
        if (terminaison == kNomsTerminaisonsVerbales[i]) return i + kDecalageClasses;
    return -1;
}

// Inverse of ClasseDeTerminaison: class 41 gives index 36. The empty string is also the answer for
// a class outside the table, so an empty result alone does not prove that the class is valid.
std::string AnalyseurVerbes::NomDeClasse(int classe)
{
    int i = classe - kDecalageClasses;
    if (i < 0 || i >= kNbTerminaisonsVerbales) return std::string();
    return kNomsTerminaisonsVerbales[i];
}

// The result is a position counted from 1, so that 0 can mean "not frequent": 374 gives 1, 725
// gives 4, 78 gives 0.
int AnalyseurVerbes::IndexModele(int modele)
{
    for (int i = 0; i < 4; ++i)
        if (kModelesFrequents[i] == modele) return i + 1;
    return 0;
}

// Greedy cover: each round picks the best stem for the forms still uncovered, records it and
// starts again, until no form is left. Candidates are rebuilt every round because a stem's score
// counts only the remaining forms. The first stem pushed is therefore the one that covers the most
// forms.
VerbeCompile AnalyseurVerbes::Decoupe(const LexemeSource& verbe)
{
    VerbeCompile v;
    v.source = &verbe;
    std::vector<bool> couverte(verbe.formes.size(), false);
    std::size_t restantes = verbe.formes.size();
    while (restantes > 0) {
        // Every stem that a remaining form allows, with the forms it covers.
        std::map<std::string, std::vector<std::pair<std::size_t, int>>> candidats;
        for (std::size_t i = 0; i < verbe.formes.size(); ++i) {
            if (couverte[i]) continue;
            const std::string& f = verbe.formes[i].forme;
            for (int k = 0; k < kNbTerminaisonsVerbales; ++k) {
                const std::size_t n = std::strlen(kNomsTerminaisonsVerbales[k]);
                // An ending as long as the form would leave an empty stem, so it is passed over.
                // The empty ending still fits any form of at least one byte, which guarantees
                // every such form a candidate, namely itself whole.
                if (n > f.size() || (n == f.size())) continue;
                if (f.compare(f.size() - n, n, kNomsTerminaisonsVerbales[k]) != 0) continue;
                candidats[f.substr(0, f.size() - n)].emplace_back(i, k + kDecalageClasses);
            }
        }
        // The stem that covers most forms; then one with a named ending;
        // then the longer stem; then the smaller bytes (map order).
        const std::string* meilleur = nullptr;
        // Tuples compare field by field, so the count decides first. If "fin" and "fini" each
        // cover two forms with named endings, the keys are (2, true, 3) and (2, true, 4), and
        // "fini" wins. The strict comparison below leaves a full tie with the first stem in map
        // order.
        std::tuple<std::size_t, bool, std::size_t> cleMeilleure{0, false, 0};
        for (const auto& [radical, formes] : candidats) {
            bool nommee = !(formes.size() == 1 && formes[0].second == kClasseTerminaisonVide);
            std::tuple<std::size_t, bool, std::size_t> cle{formes.size(), nommee, radical.size()};
            if (meilleur == nullptr || cle > cleMeilleure) {
                meilleur = &radical;
                cleMeilleure = cle;
            }
        }
        RadicalVerbe r;
        r.radical = *meilleur;
        for (const auto& [i, classe] : candidats[*meilleur]) {
            // Two entries with the same spelling reach the same class of the same stem, so their
            // codes are merged rather than overwritten.
            r.classes[classe] |= verbe.formes[i].codes;
            couverte[i] = true;
            --restantes;
        }
        // A stem whose only class is the empty ending is a form kept whole. A stem that has class
        // 41 beside other classes is not counted.
        if (r.classes.size() == 1 && r.classes.begin()->first == kClasseTerminaisonVide) ++v.nbFormesEntieres;
        v.radicaux.push_back(std::move(r));
    }
    return v;
}

void AnalyseurVerbes::LisModelesPersonnels(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) throw ErreurSourceLexique(chemin, 0, "cannot open the file");
    static const ConvertisseurMacRoman convertisseur;
    std::string ligne;
    int no = 0;
    while (std::getline(flux, ligne)) {
        ++no;
        // Trimming the tail handles CR LF files and also ensures that a separator found later is
        // followed by some text, so the search for the verb's first character succeeds.
        while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ' || ligne.back() == '\t'))
            ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        std::size_t sep = ligne.find_first_of(" \t");
        if (sep == std::string::npos) throw ErreurSourceLexique(chemin, no, "number and verb expected");
        ModelePersonnel m;
        const std::string numero = ligne.substr(0, sep);
        char* fin = nullptr;
        long n = std::strtol(numero.c_str(), &fin, 10);
        // The whole field must be digits that strtol accepts: "28x" stops at the x and is refused.
        // A line that starts with a blank has an empty number field, which reads as 0 and is
        // refused too.
        if (*fin != 0 || n < 1 || n >= kPremierModeleLibre)
            throw ErreurSourceLexique(chemin, no, "model number out of 1 to 77");
        m.numero = static_cast<int>(n);
        std::string verbe = ligne.substr(ligne.find_first_not_of(" \t", sep));
        if (!verbe.empty() && verbe[0] == '*') {
            m.parFinale = true;
            verbe.erase(0, 1);
        }
        std::u32string u;
        // The order of the tests matters: the text is decoded, then checked for emptiness (a lone
        // "*" ends here), and only then converted, which fills m.verbe.
        if (!DecodeUtf8(verbe, u) || u.empty() || convertisseur.Convertis(u, m.verbe) != RefusMacRoman::aucun)
            throw ErreurSourceLexique(chemin, no, "verb not writable in Mac Roman");
        for (const ModelePersonnel& autre : mesPersonnels)
            if (autre.numero == m.numero) throw ErreurSourceLexique(chemin, no, "model number given twice");
        mesPersonnels.push_back(m);
    }
}

const VerbeCompile* AnalyseurVerbes::Cherche(const LexemeSource* source) const
{
    auto it = monIndex.find(source);
    return it == monIndex.end() ? nullptr : &mesVerbes[it->second];
}

const ListeClasses* AnalyseurVerbes::DonneListe(int modele) const
{
    auto it = mesListes.find(modele);
    return it == mesListes.end() ? nullptr : &it->second;
}

void AnalyseurVerbes::Analyse(const LexiqueSource& lexique)
{
    for (const auto& [cle, lx] : lexique.DonneLexemes()) {
        if (!lx.EstVerbe()) continue;
        // The index is taken before the push, when the size equals the position the verb is about
        // to get. Positions are stored rather than addresses because the vector may move its
        // elements as it grows.
        monIndex[&lx] = mesVerbes.size();
        mesVerbes.push_back(Decoupe(lx));
    }
    // Personal models: the first verb (in lexeme order) that is the model
    // verb, or that ends with the given ending.
    for (ModelePersonnel& m : mesPersonnels) {
        for (const VerbeCompile& v : mesVerbes) {
            const std::string& l = v.source->lemme;
            // The lemma must be strictly longer than the ending, so a verb spelled exactly like
            // the ending is not taken. Without the star, the whole lemma must match.
            bool convient = m.parFinale ? l.size() > m.verbe.size() &&
                                              l.compare(l.size() - m.verbe.size(), m.verbe.size(), m.verbe) == 0
                                        : l == m.verbe;
            if (convient) {
                m.trouve = &v;
                break;
            }
        }
    }
    NumeroteModeles();
}

namespace {

// Writes a list as text, "class:bits;" for each entry. The map is ordered by class, so equal lists
// give equal text and can share a model.
std::string Cle(const ListeClasses& liste)
{
    std::string s;
    for (const auto& [classe, codes] : liste) {
        s += std::to_string(classe);
        s += ':';
        s += codes.to_string();
        s += ';';
    }
    return s;
}

}  // namespace

// Returns the number of a set of codes, adding it to the tables only the first time it is met. The
// limit is tested after the lookup, so a known set is still found once 255 sets exist.
int AnalyseurVerbes::NumeroEnsemble(const CodesVerbaux& codes, const std::string& verbe)
{
    std::string cle = codes.to_string();
    auto it = mesEnsembles.find(cle);
    if (it != mesEnsembles.end()) return it->second;
    if (monNbEnsembles >= kNbEnsemblesMax)
        throw std::length_error("more than 255 sets of form codes, at the verb \"" + verbe + "\"");
    uint8_t octets[kTailleEnsembleFormes] = {};
    // Bits are packed from the high end of each byte: code 0 sets 0x80 in byte 0, and code 10 sets
    // 0x20 in byte 1.
    for (int n = 0; n < kNbCodesVerbaux; ++n)
        if (codes.test(static_cast<std::size_t>(n))) octets[n / 8] |= static_cast<uint8_t>(0x80 >> (n % 8));
    int numero = mesTables->AjouteEnsemble(octets);
    mesEnsembles.emplace(cle, numero);
    ++monNbEnsembles;
    return numero;
}

void AnalyseurVerbes::NumeroteModeles()
{
    // Use count and first appearance of every list.
    std::map<std::string, std::pair<long, std::size_t>> usages;
    std::vector<std::string> ordre;
    std::map<std::string, const ListeClasses*> listes;
    for (const VerbeCompile& v : mesVerbes) {
        for (const RadicalVerbe& r : v.radicaux) {
            std::string cle = Cle(r.classes);
            auto [it, nouveau] = usages.try_emplace(cle, 0, ordre.size());
            if (nouveau) {
                ordre.push_back(cle);
                listes[cle] = &r.classes;
            }
            ++it->second.first;
        }
    }
    std::vector<std::string> parFrequence = ordre;
    // The stable sort keeps lists with equal use counts in order of first appearance, so the same
    // lexicon always yields the same numbers.
    std::stable_sort(parFrequence.begin(), parFrequence.end(),
                     [&](const std::string& a, const std::string& b) { return usages[a].first > usages[b].first; });
    std::map<std::string, int> numeros;
    for (std::size_t i = 0; i < 4 && i < parFrequence.size(); ++i) numeros[parFrequence[i]] = kModelesFrequents[i];
    int suivant = kPremierModeleLibre;
    // The remaining lists are numbered by first appearance, not by frequency. The inner loop steps
    // over the four reserved numbers: after 373 comes 375.
    for (const std::string& cle : ordre) {
        if (numeros.count(cle)) continue;
        while (IndexModele(suivant) != 0) ++suivant;
        numeros[cle] = suivant++;
    }
    for (VerbeCompile& v : mesVerbes) {
        for (RadicalVerbe& r : v.radicaux) {
            int n = numeros[Cle(r.classes)];
            if (n >= kNbModelesMax)
                throw std::length_error("more than 1,024 verb models, at the verb \"" + v.source->lemme + "\"");
            r.modele = n;
            mesListes[n] = r.classes;
        }
    }
    // Personal numbers stay below 78, so they cannot overwrite a list stored above. A model whose
    // verb was not found gets no list and no place in the count.
    for (const ModelePersonnel& m : mesPersonnels) {
        if (m.trouve == nullptr) continue;
        ListeClasses unions;
        for (const RadicalVerbe& r : m.trouve->radicaux)
            for (const auto& [classe, codes] : r.classes) unions[classe] |= codes;
        mesListes[m.numero] = unions;
    }
    monNbModeles = static_cast<int>(mesListes.size());
    // The paradigm tables address their pair lists with 16-bit offsets.
    std::size_t octetsPaires = 0;
    for (const auto& [numero, liste] : mesListes) octetsPaires += 2 * liste.size();
    // Each pair takes two bytes, so the total is even: 32,767 pairs (65,534 bytes) pass and one
    // more throws.
    if (octetsPaires >= 0xFFFF)
        throw std::length_error("the verb models' pair lists take " + std::to_string(octetsPaires) +
                                " bytes, past the 65,535 that 16-bit offsets reach");
    for (const auto& [numero, liste] : mesListes) {
        std::vector<TablesParadigmes::Paire> paires;
        for (const auto& [classe, codes] : liste) {
            if (classe > 127) throw std::length_error("ending class above 127 in model " + std::to_string(numero));
            paires.emplace_back(static_cast<uint8_t>(classe),
                                static_cast<uint8_t>(NumeroEnsemble(codes, "model " + std::to_string(numero))));
        }
        mesTables->DefinisModele(numero, paires);
    }
}
