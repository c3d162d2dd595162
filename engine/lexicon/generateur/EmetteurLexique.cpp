#include "engine/lexicon/generateur/EmetteurLexique.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/lexicon/TableHuffmanCreation.h"

namespace {

constexpr int kDecodeurLettresConsonne = 0;
constexpr int kDecodeurLettresVoyelle = 1;
constexpr int kDecodeurCategories = 2;
constexpr int kDecodeurTraits = 3;
constexpr int kDecodeurFlexion1 = 4;
constexpr int kDecodeurFlexion2 = 5;

constexpr int kTraitFinListe = 0;
constexpr int kLongueurFormeMax = 99;

// The categories of personal-dictionary records by their low four bits:
// unknown, noun, adjective, verb, adverb, proper noun, interjection,
// preposition, determiner, personal pronoun, subordinating and coordinating
// conjunctions; the last four are nouns.
const std::vector<uint16_t> kCategoriesPersonnelles = {0, 45, 51, 151, 35, 68, 1, 4, 53, 108, 154, 155, 45, 45, 45, 45};

bool EstVoyelle(unsigned char c)
{
    static const std::string voyelles = "aeiouyAEIOUY";
    if (voyelles.find(static_cast<char>(c)) != std::string::npos) return true;
    // Mac Roman accented vowels (0x80 to 0x9F but Ç, Ñ, ç and ñ).
    return c >= 0x80 && c <= 0x9F && c != 0x82 && c != 0x84 && c != 0x8D && c != 0x96;
}

// The trait list of a lexeme's record, framed as its letter code wants: the
// codes '.' (nouns) and '&' (adverbs) start with a presence bit, the others
// with the list itself, closed by code 0.
void AjouteTraits(SuiteBits& s, const LexemeSource& lx, std::vector<int64_t>& comptesTraits)
{
    const bool avecPresence = lx.categorie == 45 || lx.categorie == 35;
    if (lx.trait == 0 && avecPresence) {
        s.Bit(false);
        return;
    }
    if (avecPresence) s.Bit(true);
    if (lx.trait != 0) {
        // A trait of meaning: its flag bit, no weight, no lexeme.
        s.CodeTrait(lx.trait).Bit(false).Bit(false).Bit(false);
        ++comptesTraits[static_cast<std::size_t>(lx.trait)];
    }
    s.CodeTrait(kTraitFinListe);
    ++comptesTraits[kTraitFinListe];
}

}  // namespace

std::vector<uint16_t> DescriptionDepuisComptes(const std::vector<int64_t>& comptes)
{
    std::vector<int64_t> c = comptes;
    if (c.size() < 2) c.resize(2, 0);
    const int n = static_cast<int>(c.size());
    TableHuffmanCreation t(n);
    for (int i = 0; i < n; ++i) t.AjouteFrequenceSymbole(c[static_cast<std::size_t>(i)] + 1, false);
    t.Construis();
    int* table = nullptr;
    t.DonneTable(&table, nullptr);
    if (table == nullptr) throw std::length_error("Huffman tree of " + std::to_string(n) + " symbols not built");
    // Embedded form: [0] 2n + 2, [1] root, [2] values, [3] n, then the
    // children of each internal node.
    std::vector<uint16_t> d;
    d.push_back(static_cast<uint16_t>(table[1]));
    d.push_back(static_cast<uint16_t>(n - 1));
    for (int i = 0; i < 2 * (n - 1); ++i) d.push_back(static_cast<uint16_t>(table[4 + i]));
    delete[] table;
    return d;
}

int EmetteurLexique::DonneCle(const LexemeSource* lexeme) const
{
    auto it = mesCles.find(lexeme);
    return it == mesCles.end() ? -1 : it->second;
}

uint32_t EmetteurLexique::DonneMotFlexion(const LexemeSource* lexeme) const
{
    auto it = mesMots.find(lexeme);
    return it == mesMots.end() ? 0 : it->second;
}

uint32_t EmetteurLexique::MotFlexion(const LexemeSource& lx) const
{
    const NominalCompile& n = monCompilateur.DonneNominaux().at(&lx);
    if (n.parRadical) return static_cast<uint32_t>(n.modele << 4 | n.sorte);
    const FormeSource& f = lx.formes[static_cast<std::size_t>(n.formeEntree)];
    const int genre = f.genre == 0 ? 3 : f.genre;
    const int nombre = f.nombre == 0 ? 3 : f.nombre;
    return static_cast<uint32_t>((20 + genre) << 4 | (3 + nombre));
}

void EmetteurLexique::Compte(const std::string& texte)
{
    bool apresVoyelle = false;
    for (char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        ++mesComptes[apresVoyelle ? kDecodeurLettresVoyelle : kDecodeurLettresConsonne][u];
        apresVoyelle = EstVoyelle(u);
    }
    ++mesComptes[apresVoyelle ? kDecodeurLettresVoyelle : kDecodeurLettresConsonne][0];
}

void EmetteurLexique::Emets()
{
    const LexiqueSource& source = monCompilateur.DonneSource();
    const AnalyseurVerbes& verbes = monCompilateur.DonneVerbes();
    RapportCompilation& rapport = monCompilateur.DonneRapport();

    mesComptes[kDecodeurLettresConsonne].assign(kNbSymbolesLettres, 0);
    mesComptes[kDecodeurLettresVoyelle].assign(kNbSymbolesLettres, 0);
    mesComptes[kDecodeurCategories].assign(kNbSymbolesCategories, 0);
    mesComptes[kDecodeurTraits].assign(kNbSymbolesTraits, 0);

    // The entry spellings: too long a form is a limit of the format.
    for (const auto& [cle, lx] : source.DonneLexemes())
        for (const FormeSource& f : lx.formes)
            if (f.forme.size() > static_cast<std::size_t>(kLongueurFormeMax))
                throw std::length_error("form of more than 99 bytes in the lexeme \"" + lx.lemme + "\"");

    // The first inflection table: every word of the lexemes' own entries.
    std::set<uint32_t> mots;
    for (const auto& [cle, lx] : source.DonneLexemes()) {
        if (!lx.EstFlechi() || lx.formes.empty()) continue;
        uint32_t m = MotFlexion(lx);
        mesMots[&lx] = m;
        mots.insert(m);
    }
    std::vector<uint32_t> table1(mots.begin(), mots.end());
    if (table1.empty()) table1.push_back(0);
    std::vector<uint32_t> table2 = {0};
    std::map<uint32_t, int> indexMot;
    for (std::size_t i = 0; i < table1.size(); ++i) indexMot[table1[i]] = static_cast<int>(i);
    mesComptes[kDecodeurFlexion1].assign(table1.size(), 0);
    mesComptes[kDecodeurFlexion2].assign(table2.size(), 0);
    mesComptes[6].assign(2, 0);
    mesComptes[7].assign(2, 0);

    // The contents, built once to count their symbols, then given to the
    // writer once the trees exist.
    struct Entree {
        const LexemeSource* lexeme;
        std::string forme;
        SuiteBits contenu;
        std::vector<std::string> renvois;  // forms referring to the entry
    };
    std::vector<Entree> entrees;
    for (const auto& [cle, lx] : source.DonneLexemes()) {
        if (lx.formes.empty()) continue;
        Entree e;
        e.lexeme = &lx;
        SuiteBits& s = e.contenu;
        s.Categorie(lx.categorie, 0, false);
        ++mesComptes[kDecodeurCategories][static_cast<std::size_t>(lx.categorie)];
        if (lx.EstVerbe()) {
            const VerbeCompile* v = verbes.Cherche(&lx);
            const RadicalVerbe& principal = v->radicaux.front();
            e.forme = principal.radical;
            const int index = AnalyseurVerbes::IndexModele(principal.modele);
            s.DescripteurVerbe(3, index, 0);
            if (index == 0) s.Bits(static_cast<uint32_t>(principal.modele), 10).Bit(false);  // empty chain
            // No cooccurrence record (two 17-bit zeros) and no construction
            // trait; then the trait list.
            s.Bit(false).Bits(0, 17).Bits(0, 17).Bit(false).Bit(false);
            for (int i = 0; i < 4; ++i) s.Bit(false);
            AjouteTraits(s, lx, mesComptes[kDecodeurTraits]);
            for (std::size_t i = 1; i < v->radicaux.size(); ++i) e.renvois.push_back(v->radicaux[i].radical);
        } else if (lx.EstFlechi()) {
            const NominalCompile& n = monCompilateur.DonneNominaux().at(&lx);
            const uint32_t mot = mesMots.at(&lx);
            const int index = indexMot.at(mot);
            s.Code(kDecodeurFlexion1, index).Bit(false).Bit(false);
            ++mesComptes[kDecodeurFlexion1][static_cast<std::size_t>(index)];
            AjouteTraits(s, lx, mesComptes[kDecodeurTraits]);
            if (n.parRadical) {
                e.forme = n.radical;
            } else {
                e.forme = lx.formes[static_cast<std::size_t>(n.formeEntree)].forme;
                for (const FormeSource& f : lx.formes)
                    if (f.forme != e.forme) e.renvois.push_back(f.forme);
            }
        } else {
            AjouteTraits(s, lx, mesComptes[kDecodeurTraits]);
            int i = lx.Cherche(lx.lemme);
            e.forme = lx.formes[static_cast<std::size_t>(i < 0 ? 0 : i)].forme;
            for (const FormeSource& f : lx.formes)
                if (f.forme != e.forme) e.renvois.push_back(f.forme);
        }
        Compte(e.forme);
        for (const std::string& r : e.renvois) Compte(r);
        entrees.push_back(std::move(e));
    }

    std::array<std::vector<uint16_t>, TablesZaduzodu::kNbDescriptions> descriptions;
    for (int i = 0; i < TablesZaduzodu::kNbDescriptions; ++i)
        descriptions[static_cast<std::size_t>(i)] = DescriptionDepuisComptes(mesComptes[static_cast<std::size_t>(i)]);
    monEcrivain = std::make_unique<EcrivainLexique>(descriptions);
    monEcrivain->MetsTablesFlexion(table1, table2);
    monEcrivain->MetsParadigmes(verbes.DonneTables().Ecris());
    monEcrivain->MetsCodeLettre(45, '.');
    monEcrivain->MetsCodeLettre(35, '&');
    monEcrivain->MetsCategoriesPersonnelles(kCategoriesPersonnelles);

    rapport.formesEcrites = 0;
    for (Entree& e : entrees) {
        const int cle = monEcrivain->AjouteLexeme(e.forme, std::move(e.contenu));
        mesCles[e.lexeme] = cle;
        ++rapport.formesEcrites;
        for (const std::string& r : e.renvois) {
            monEcrivain->AjouteForme(r, cle);
            ++rapport.formesEcrites;
        }
    }
    for (const LexieConnue& k : monCompilateur.DonneCorrespondances().DonneLexiesConnues()) {
        const LexemeSource* lx = source.Cherche(k.lemme, k.categorie);
        if (lx != nullptr && mesCles.count(lx)) monEcrivain->MetsLexieConnue(k.code, mesCles.at(lx));
    }
    std::string erreur;
    if (!monEcrivain->Termine(&erreur)) throw std::length_error("the lexicon writer refused the lexicon: " + erreur);
    rapport.tailleLexique = monEcrivain->DonneFichierLexique().size();
    rapport.tailleTables = monEcrivain->DonneFichierTables().size();
}

void EmetteurLexique::EcrisFichiers(const std::string& dossier) const
{
    const std::string rapport = monCompilateur.DonneRapport().Texte();
    const std::vector<std::pair<std::string, const std::vector<uint8_t>*>> fichiers = {
        {"Zaduzodu.psi", &monEcrivain->DonneFichierLexique()},
        {"Zaduzodu.tables", &monEcrivain->DonneFichierTables()},
    };
    std::vector<std::string> temporaires;
    auto nettoie = [&] {
        for (const std::string& t : temporaires) std::remove(t.c_str());
    };
    auto ecris = [&](const std::string& nom, const char* octets, std::size_t taille) {
        const std::string temporaire = dossier + "/" + nom + ".tmp";
        temporaires.push_back(temporaire);
        std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
        flux.write(octets, static_cast<std::streamsize>(taille));
        flux.close();
        if (!flux) {
            nettoie();
            throw std::runtime_error("cannot write " + temporaire);
        }
    };
    for (const auto& [nom, octets] : fichiers)
        ecris(nom, reinterpret_cast<const char*>(octets->data()), octets->size());
    ecris("Zaduzodu.rapport", rapport.data(), rapport.size());
    // Every file is complete: the renames put them in place.
    const std::vector<std::string> noms = {"Zaduzodu.psi", "Zaduzodu.tables", "Zaduzodu.rapport"};
    for (std::size_t i = 0; i < noms.size(); ++i) {
        if (std::rename(temporaires[i].c_str(), (dossier + "/" + noms[i]).c_str()) != 0) {
            nettoie();
            throw std::runtime_error("cannot rename " + temporaires[i]);
        }
    }
}
