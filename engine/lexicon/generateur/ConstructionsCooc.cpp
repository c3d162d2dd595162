/*
 * Turns two text files into linked records: sets go into a map by name, and each verb's
 * constructions hold pointers to entries of that map. The sets must therefore be read first, and
 * reading them again calls for reading the verbs again, since the old pointers die with the
 * cleared map. Constructions are kept sorted by relation, so that equal ones compare equal however
 * they were written. The first fault throws and leaves what was read before it in place.
 */
#include "engine/lexicon/generateur/ConstructionsCooc.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/CorrespondancesLexique.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// Accepts a number only if it fills the whole field: "4x" stops strtol at the "x" and is refused.
// A value too large for long comes back as the largest long, which the range test then refuses.
int Entier(const std::string& s, const std::string& chemin, int ligne, int min, int max, const char* quoi)
{
    char* fin = nullptr;
    const long v = std::strtol(s.c_str(), &fin, 10);
    if (s.empty() || *fin != 0 || v < min || v > max)
        throw ErreurSourceLexique(chemin, ligne, std::string(quoi) + " out of range: " + s);
    return static_cast<int>(v);
}

// The relations of the free complements: their set's, never another's.
bool EstRelationLibre(int r)
{
    return r == 6 || r == 12 || r == 13;
}

}  // namespace

// Leaves out the weight class, so "cod/3" and "cod/5" have the same name.
std::string ConstructionCooc::Nom() const
{
    if (parties.empty()) return ConstructionsCooc::kSujet;
    std::string nom;
    for (const auto& [relation, ensemble] : parties) {
        if (!nom.empty()) nom += "+";
        nom += ensemble->nom;
        if (relation != ensemble->relation) nom += ":" + std::to_string(relation);
    }
    return nom;
}

void ConstructionsCooc::Lis(const std::string& dossier)
{
    LisEnsembles(dossier + "/" + kFichierEnsembles);
    LisVerbes(dossier + "/" + kFichierVerbes);
}

void ConstructionsCooc::LisEnsembles(const std::string& chemin)
{
    // Dropping the pointer with the sets makes LisVerbes refuse to run if this reading fails
    // midway.
    mesEnsembles.clear();
    monLibre = nullptr;
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() < 3) throw ErreurSourceLexique(chemin, no, "set, relation, codes expected");
        EnsembleCooc e;
        e.nom = c[0];
        e.ligne = no;
        if (e.nom == kSujet || e.nom.find_first_of("+:/") != std::string::npos)
            throw ErreurSourceLexique(chemin, no, "not a set name: " + e.nom);
        e.relation = Entier(c[1], chemin, no, 1, 15, "relation");
        // Checks both directions: "libre" under relation 1 is refused, and so is any other set
        // under 6.
        if (EstRelationLibre(e.relation) != (e.nom == kLibre))
            throw ErreurSourceLexique(chemin, no, "relations 6, 12 and 13 are the free complements' alone: " + c[1]);
        std::set<uint16_t> vus;
        for (std::size_t i = 2; i < c.size(); ++i) {
            // Codes of the node tests; 2009 ends a condition list.
            const auto code = static_cast<uint16_t>(Entier(c[i], chemin, no, 1, 2999, "code"));
            if (code == 2009) throw ErreurSourceLexique(chemin, no, "code 2009 ends a condition list");
            if (!vus.insert(code).second) throw ErreurSourceLexique(chemin, no, "code given twice: " + c[i]);
            e.codes.push_back(code);
        }
        // Copied first, because the error message still needs the name after the set has been
        // moved from.
        const std::string nom = e.nom;
        if (!mesEnsembles.emplace(nom, std::move(e)).second)
            throw ErreurSourceLexique(chemin, no, "set given twice: " + nom);
    });
    // The free complements' set, and those the verb tags give.
    for (const char* nom : {kLibre, "cod", "attr", "pron", "\u00e0", "de"})
        if (mesEnsembles.count(nom) == 0) throw ErreurSourceLexique(chemin, 0, std::string("no set \"") + nom + "\"");
    // Taken once the map is complete and known to hold the set; map entries do not move, so the
    // address lasts until the next clear.
    monLibre = &mesEnsembles.at(kLibre);
}

const EnsembleCooc* ConstructionsCooc::Cherche(const std::string& nom) const
{
    const auto it = mesEnsembles.find(nom);
    return it == mesEnsembles.end() ? nullptr : &it->second;
}

// "cod+à/5" is cut at the slash into class 5 and "cod+à", then split at the plus signs; each part
// is looked up and filed under its relation.
ConstructionCooc ConstructionsCooc::LisConstruction(const std::string& texte, const std::string& chemin,
                                                    int ligne) const
{
    ConstructionCooc c;
    std::string corps = texte;
    const std::size_t barre = corps.find('/');
    if (barre != std::string::npos) {
        c.classe = Entier(corps.substr(barre + 1), chemin, ligne, 1, 7, "weight class");
        corps.erase(barre);
    }
    if (corps.empty()) throw ErreurSourceLexique(chemin, ligne, "empty construction: " + texte);
    // Returns with no parts but keeps a class already read, as in "sujet/3".
    if (corps == kSujet) return c;
    std::size_t debut = 0;
    // With "<=", a trailing "+" still yields a last, empty name that is looked up rather than
    // ignored. After the last part, debut is the size plus one and the loop ends.
    while (debut <= corps.size()) {
        std::size_t fin = corps.find('+', debut);
        if (fin == std::string::npos) fin = corps.size();
        std::string nom = corps.substr(debut, fin - debut);
        // No written relation can be -1, so it marks a part that takes its set's own.
        int relation = -1;
        const std::size_t deuxPoints = nom.find(':');
        if (deuxPoints != std::string::npos) {
            relation = Entier(nom.substr(deuxPoints + 1), chemin, ligne, 1, 15, "relation");
            nom.erase(deuxPoints);
        }
        const EnsembleCooc* e = Cherche(nom);
        if (e == nullptr || e == monLibre)
            throw ErreurSourceLexique(chemin, ligne, "unknown set: " + (nom.empty() ? texte : nom));
        if (relation < 0) relation = e->relation;
        // LisEnsembles already bars these relations to the other sets, so this catches one written
        // after a colon, such as "cod:6".
        if (EstRelationLibre(relation))
            throw ErreurSourceLexique(chemin, ligne, "relations 6, 12 and 13 are the free complements': " + texte);
        for (const auto& p : c.parties)
            if (p.first == relation)
                throw ErreurSourceLexique(chemin, ligne,
                                          "two sets under relation " + std::to_string(relation) + ": " + texte);
        c.parties.emplace_back(relation, e);
        debut = fin + 1;
    }
    // Relations are distinct here, so the order is unique: "cod+de" and "de+cod" give the same
    // parts, which MemesParties relies on.
    std::sort(c.parties.begin(), c.parties.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return c;
}

void ConstructionsCooc::LisVerbes(const std::string& chemin)
{
    if (monLibre == nullptr) throw ErreurSourceLexique(chemin, 0, "the condition sets are not read");
    monCheminVerbes = chemin;
    mesVerbes.clear();
    // Built once for all calls, since its constructor fills and sorts a table.
    static const ConvertisseurMacRoman convertisseur;
    std::set<std::string> vus;
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        VerbeRevise v;
        v.ligne = no;
        v.lemmeUtf8 = c[0];
        std::size_t i = 1;
        if (c.size() > 1 && c[1] == "+") {
            v.ajout = true;
            ++i;
        }
        // Also refuses a line that holds only a lemma and "+", where i is already 2.
        if (i >= c.size()) throw ErreurSourceLexique(chemin, no, "lemma and constructions expected");
        std::u32string u;
        if (!DecodeUtf8(c[0], u) || convertisseur.Convertis(u, v.lemme) != RefusMacRoman::aucun)
            throw ErreurSourceLexique(chemin, no, "not writable in Mac Roman: " + c[0]);
        // Compares the converted lemmas, so two spellings that differ only in their kind of
        // apostrophe count as the same verb.
        if (!vus.insert(v.lemme).second) throw ErreurSourceLexique(chemin, no, "verb given twice: " + c[0]);
        for (; i < c.size(); ++i) {
            ConstructionCooc k = LisConstruction(c[i], chemin, no);
            for (const ConstructionCooc& autre : v.constructions)
                if (autre.MemesParties(k))
                    throw ErreurSourceLexique(chemin, no, "construction given twice: " + k.Nom());
            v.constructions.push_back(std::move(k));
        }
        mesVerbes.push_back(std::move(v));
    });
}
