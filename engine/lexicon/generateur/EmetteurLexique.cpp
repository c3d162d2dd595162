#include "engine/lexicon/generateur/EmetteurLexique.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/lexicon/EcrivainCarnet.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/PartieSynonymes.h"
#include "engine/lexicon/TableHuffmanCreation.h"
#include "engine/lexicon/TablesCooc.h"

namespace {

constexpr int kDecodeurLettresConsonne = 0;
constexpr int kDecodeurLettresVoyelle = 1;
constexpr int kDecodeurCategories = 2;
constexpr int kDecodeurTraits = 3;
constexpr int kDecodeurFlexion1 = 4;
constexpr int kDecodeurFlexion2 = 5;
constexpr int kDecodeurDefinitions = 6;  // 6 after a non-vowel, 7 after a vowel

constexpr int kTraitFinListe = 0;
// The flags byte of every verb stem: both variant bits, the model given.
constexpr int kDrapeauxVerbe = 3;
constexpr int kLongueurFormeMax = 99;

bool EstVoyelle(unsigned char c)
{
    static const std::string voyelles = "aeiouyAEIOUY";
    if (voyelles.find(static_cast<char>(c)) != std::string::npos) return true;
    // Mac Roman accented vowels (0x80 to 0x9F but Ç, Ñ, ç and ñ).
    return c >= 0x80 && c <= 0x9F && c != 0x82 && c != 0x84 && c != 0x8D && c != 0x96;
}

// The senses of the sememe writer, one a code, numbered after the trait of
// meaning (its sense 1 when it has one): a semantic trait with its flag bit
// clear, its sense in the weight and no lexeme; a qualified one as its class
// code, then the trait, the same fields and no second lexeme.
void AjouteSememes(SuiteBits& s, const LexemeSource& lx, std::vector<int64_t>& comptesTraits)
{
    uint32_t sens = lx.trait != 0 ? 2 : 1;
    for (const SememeSource& m : lx.sememes) {
        if (m.classe != 0) {
            s.CodeTrait(m.classe);
            ++comptesTraits[m.classe];
        }
        s.CodeTrait(m.code).Bit(false).Bit(true).Bits(sens++, 8).Bit(false);
        if (m.classe != 0) s.Bit(false);
        ++comptesTraits[m.code];
    }
}

// The trait list of a lexeme's record, framed as its letter code wants: the
// codes '.' (nouns) and '&' (adverbs) start with a presence bit, the others
// with the list itself, closed by code 0.
void AjouteTraits(SuiteBits& s, const LexemeSource& lx, std::vector<int64_t>& comptesTraits)
{
    const bool avecPresence = lx.categorie == 45 || lx.categorie == 35;
    if (lx.trait == 0 && lx.traits.empty() && lx.sememes.empty() && avecPresence) {
        s.Bit(false);
        return;
    }
    if (avecPresence) s.Bit(true);
    if (lx.trait != 0) {
        // A trait of meaning: its flag bit, no weight, no lexeme; with the
        // senses of the sememe writer, the first sense.
        s.CodeTrait(lx.trait).Bit(false);
        if (lx.sememes.empty())
            s.Bit(false);
        else
            s.Bit(true).Bits(1, 8);
        s.Bit(false);
        ++comptesTraits[static_cast<std::size_t>(lx.trait)];
    }
    AjouteSememes(s, lx, comptesTraits);
    // Plain traits: the code alone. An adverb with a list keeps the trait
    // 1103 that the reader gives an adverb without one.
    std::vector<int16_t> simples = lx.traits;
    if (lx.categorie == 35 && !simples.empty() && std::find(simples.begin(), simples.end(), 1103) == simples.end())
        simples.push_back(1103);
    for (int16_t code : simples) {
        s.CodeTrait(code);
        ++comptesTraits[static_cast<std::size_t>(code)];
    }
    s.CodeTrait(kTraitFinListe);
    ++comptesTraits[kTraitFinListe];
}

// The main constructions of a verb's header (bit k: 2681 + k), present
// without a value (read back as 2930): 2681 alone and 2684 alone in one
// bit each, any other set with a presence bit per construction, each
// followed by a clear value bit.
void AjouteConstructions(SuiteBits& s, uint8_t principales)
{
    constexpr uint8_t kTransitif = 1, kIntransitif = 8;
    if (principales == kTransitif) {
        s.Bit(true);
        return;
    }
    s.Bit(false);
    if (principales == kIntransitif) {
        s.Bit(true);
        return;
    }
    s.Bit(false);
    for (int k = 0; k < 4; ++k) {
        const bool present = (principales >> k & 1) != 0;
        s.Bit(present);
        if (present) s.Bit(false);
    }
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

bool EmetteurLexique::AFormesEntieres(const LexemeSource& lx) const
{
    const NominalCompile& n = monCompilateur.DonneNominaux().at(&lx);
    if (n.parRadical) return false;
    const std::string& entree = lx.formes[static_cast<std::size_t>(n.formeEntree)].forme;
    for (const FormeSource& f : lx.formes)
        if (f.forme != entree) return true;
    return false;
}

uint32_t EmetteurLexique::MotFlexion(const LexemeSource& lx) const
{
    const NominalCompile& n = monCompilateur.DonneNominaux().at(&lx);
    if (n.parRadical)
        return static_cast<uint32_t>(n.modele << 4 | n.sorte) |
               BitsPersonne(lx.formes[static_cast<std::size_t>(n.formeEntree)]);
    // A lemma with other whole forms announces its code list (bit 0x200).
    const uint32_t liste = AFormesEntieres(lx) ? kBitFormesEntieres : 0;
    return MotFixe(lx.formes[static_cast<std::size_t>(n.formeEntree)]) | liste;
}

uint32_t EmetteurLexique::MotFixe(const FormeSource& f)
{
    const int genre = f.genre == 0 ? 3 : f.genre;
    const int nombre = f.nombre == 0 ? 3 : f.nombre;
    return static_cast<uint32_t>((20 + genre) << 4 | (3 + nombre)) | BitsPersonne(f);
}

uint32_t EmetteurLexique::BitsPersonne(const FormeSource& f)
{
    // Bits 10-11: 0 third person, 1 second, 2 first.
    return f.personne == 1 ? 2u << 10 : f.personne == 2 ? 1u << 10 : 0;
}

int EmetteurLexique::CodeFormeEntiere(const FormeSource& forme, const FormeSource& entree)
{
    // A feminine-only lexeme names its plural with code 10, as the
    // masculine ones do; codes 9 and 11 are the feminine forms of a lexeme
    // that has both genders.
    const bool feminine = forme.genre == 2 && entree.genre != 2;
    if (forme.nombre == 2) return feminine ? kCodeFemininPluriel : kCodePluriel;
    return feminine ? kCodeFemininSingulier : kCodeAutreForme;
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

void EmetteurLexique::CompteVedette(const std::string& texte)
{
    unsigned char contexte = kDecodeurDefinitions;
    for (char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        ++mesComptes[contexte][u];
        ContexteSuivant(u, &contexte, kDecodeurDefinitions);
    }
    ++mesComptes[contexte][0];
}

void EmetteurLexique::EmetsCarnet(
    const std::array<std::vector<uint16_t>, TablesZaduzodu::kNbDescriptions>& descriptions)
{
    RapportCompilation& rapport = monCompilateur.DonneRapport();
    EcrivainCarnet carnet(descriptions[kDecodeurCategories].data(), descriptions[kDecodeurDefinitions].data(),
                          descriptions[kDecodeurDefinitions + 1].data());
    // The synonym trees, by entry number.
    SynonymesLexique& synonymes = monCompilateur.DonneSynonymes();
    synonymes.Construis(monCompilateur.DonneSource(), [this](const LexemeSource* lx) {
        const auto it = mesCles.find(lx);
        return it == mesCles.end() ? int32_t{0} : monEcrivain->DonneNoLexie(it->second);
    });
    const std::map<int32_t, ArbreSynSource>& arbres = synonymes.DonneArbres();
    const std::map<const LexemeSource*, std::string>& definitions = monCompilateur.DonneDefinitions().DonneFlux();
    long octetsDefinitions = 0;
    int32_t maximum = 0;
    for (const auto& [lexeme, cle] : mesCles) {
        const int32_t no = monEcrivain->DonneNoLexie(cle);
        if (no <= 0) continue;
        // The gender of the headword: the genders its forms carry.
        int genre = 0;
        for (const FormeSource& f : lexeme->formes) {
            if (f.genre == 1 || f.genre == 3) genre |= 1;
            if (f.genre == 2 || f.genre == 3) genre |= 2;
        }
        // Every byte and category has a code; only a headword whose code
        // passes the part's 255 bytes is left out (its entry shows none).
        if (carnet.AjouteVedette(no, lexeme->lemme, lexeme->categorie, genre))
            ++rapport.vedettes;
        else
            ++rapport.vedettesRefusees;
        // The definitions of our own beside the headword.
        const auto flux = definitions.find(lexeme);
        if (flux != definitions.end()) {
            const std::vector<uint8_t> charge = carnet.CodeTexte(0x40, flux->second);
            const EntreeDefinitions* e = monCompilateur.DonneDefinitions().DonneEntree(lexeme);
            const std::string ou = e != nullptr ? e->fichier + ":" + std::to_string(e->ligne) + ": " : std::string();
            if (charge.empty() || charge.size() > static_cast<std::size_t>(HacheDef::kLongueurMaxPartie) ||
                !carnet.AjouteTexte(no, 0x40, flux->second))
                throw std::length_error(ou + "the definitions of \"" + lexeme->lemme +
                                        "\" cannot be coded into a part of the definitions file");
            octetsDefinitions += static_cast<long>(charge.size()) + 3;
        }
        const auto arbre = arbres.find(no);
        if (arbre != arbres.end()) {
            std::vector<uint8_t> partie = EncodePartieSynonymes(kSousSorteSynonymes, arbre->second);
            // The step cut every tree to the part's size.
            if (partie.empty()) throw std::length_error("the synonyms of \"" + lexeme->lemme + "\" cannot be written");
            carnet.AjoutePartie(no, std::move(partie));
        }
        maximum = std::max(maximum, no);
    }
    carnet.MetsNbEntrees(maximum + 1);
    monCompilateur.DonneDefinitions().DonneRapport().octetsCarnet = octetsDefinitions;
    rapport.definitions = monCompilateur.DonneDefinitions().DonneRapport().Texte();
    monCarnet = carnet.Ecris();
    rapport.tailleCarnet = monCarnet.size();
    rapport.synonymes = synonymes.DonneRapport().Texte();
    // The analogy index of the same trees.
    if (synonymes.EstPresent()) {
        monIndexSynonymes.Construis(arbres, monCompilateur.DonneSource(), [this](const LexemeSource* lx) {
            const auto it = mesCles.find(lx);
            return it == mesCles.end() ? int32_t{0} : monEcrivain->DonneNoLexie(it->second);
        });
    }
    rapport.synonymes += monIndexSynonymes.DonneRapport().Texte();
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

    // The first inflection table: every word of the lexemes' own entries;
    // the second: every word of the whole forms that refer to them.
    std::set<uint32_t> mots, mots2;
    for (const auto& [cle, lx] : source.DonneLexemes()) {
        if (!lx.EstFlechi() || lx.formes.empty()) continue;
        uint32_t m = MotFlexion(lx);
        mesMots[&lx] = m;
        mots.insert(m);
        if (m & kBitFormesEntieres)
            for (const FormeSource& f : lx.formes) mots2.insert(MotFixe(f) | kBitFormesEntieres);
    }
    std::vector<uint32_t> table1(mots.begin(), mots.end());
    if (table1.empty()) table1.push_back(0);
    std::vector<uint32_t> table2(mots2.begin(), mots2.end());
    if (table2.empty()) table2.push_back(0);
    std::map<uint32_t, int> indexMot, indexMot2;
    for (std::size_t i = 0; i < table1.size(); ++i) indexMot[table1[i]] = static_cast<int>(i);
    for (std::size_t i = 0; i < table2.size(); ++i) indexMot2[table2[i]] = static_cast<int>(i);
    mesComptes[kDecodeurFlexion1].assign(table1.size(), 0);
    mesComptes[kDecodeurFlexion2].assign(table2.size(), 0);
    mesComptes[kDecodeurDefinitions].assign(kNbSymbolesLettres, 0);
    mesComptes[kDecodeurDefinitions + 1].assign(kNbSymbolesLettres, 0);
    for (const auto& [cle, lx] : source.DonneLexemes())
        if (!lx.formes.empty()) CompteVedette(lx.lemme);
    // The letter decoders 6 and 7 code the definitions too.
    for (const auto& [lx, flux] : monCompilateur.DonneDefinitions().DonneFlux()) CompteVedette(flux);

    // The contents, built once to count their symbols, then given to the
    // writer once the trees exist. A lexeme's content is its head, the
    // positions of some of its referring forms (a verb's chain of stems, a
    // lemma's code list), then its tail: the writer gives the forms' keys
    // once the lexeme has its own.
    struct Renvoi {
        std::string forme;
        SuiteBits suite;  // what follows the reference
        int code = -1;    // the form's code in the lemma's list; -1 none
    };
    struct Entree {
        const LexemeSource* lexeme;
        std::string forme;
        SuiteBits tete, queue;
        bool chaine = false;  // a verb's chain of stems between head and tail
        bool liste = false;   // a lemma's code list between head and tail
        std::vector<Renvoi> renvois;
    };
    auto invariable = [] {
        // An invariable form: its flag bit, then the two mark bits.
        return SuiteBits().Bit(true).Bit(false).Bit(false);
    };
    std::vector<Entree> entrees;
    for (const auto& [cle, lx] : source.DonneLexemes()) {
        if (lx.formes.empty()) continue;
        Entree e;
        e.lexeme = &lx;
        SuiteBits& s = e.tete;
        s.Categorie(lx.categorie, 0, false);
        ++mesComptes[kDecodeurCategories][static_cast<std::size_t>(lx.categorie)];
        if (lx.EstVerbe()) {
            const VerbeCompile* v = verbes.Cherche(&lx);
            const RadicalVerbe& principal = v->radicaux.front();
            e.forme = principal.radical;
            // Only the descriptor with an explicit model carries the chain of
            // the other stems.
            e.chaine = v->radicaux.size() > 1;
            const int index = e.chaine ? 0 : AnalyseurVerbes::IndexModele(principal.modele);
            s.DescripteurVerbe(kDrapeauxVerbe, index, 0);
            if (index == 0) s.Bits(static_cast<uint32_t>(principal.modele), 10);
            if (index == 0 && !e.chaine) s.Bit(false);  // empty chain
            // The cooccurrence offsets (the short form in one bit), the
            // main constructions, then the trait list.
            SuiteBits& q = e.queue;
            const EnTeteCooc* cooc = monCompilateur.DonneCooccurrences().DonneEnTete(&lx);
            uint8_t principales = lx.constructions;
            if (cooc == nullptr) {
                q.Bit(false).Bits(0, 17).Bits(0, 17);
            } else if (cooc->Court()) {
                q.Bit(true);
            } else {
                q.Bit(false).Bits(cooc->relations, 17).Bits(cooc->records, 17);
            }
            if (cooc != nullptr) principales |= cooc->constructions;
            AjouteConstructions(q, principales);
            AjouteTraits(q, lx, mesComptes[kDecodeurTraits]);
            // Each other stem: its flags byte (bit 0x40 clear: its own model
            // follows) and its 10-bit model.
            for (std::size_t i = 1; i < v->radicaux.size(); ++i) {
                Renvoi r;
                r.forme = v->radicaux[i].radical;
                r.suite.Bits(kDrapeauxVerbe, 8).Bits(static_cast<uint32_t>(v->radicaux[i].modele), 10);
                e.renvois.push_back(std::move(r));
            }
        } else if (lx.EstFlechi()) {
            const NominalCompile& n = monCompilateur.DonneNominaux().at(&lx);
            const uint32_t mot = mesMots.at(&lx);
            const int index = indexMot.at(mot);
            // No second word; the value of a number word in 8 bits (a
            // multiplier word keeps its power of 1000).
            s.Code(kDecodeurFlexion1, index).Bit(false).Bit(lx.valeur != 0);
            if (lx.valeur != 0) s.Bits(static_cast<uint32_t>(lx.valeur > 1000 ? lx.valeur - 1000 : lx.valeur), 8);
            ++mesComptes[kDecodeurFlexion1][static_cast<std::size_t>(index)];
            AjouteTraits(e.queue, lx, mesComptes[kDecodeurTraits]);
            if (n.parRadical) {
                e.forme = n.radical;
            } else {
                const FormeSource& entree = lx.formes[static_cast<std::size_t>(n.formeEntree)];
                e.forme = entree.forme;
                e.liste = (mot & kBitFormesEntieres) != 0;
                for (const FormeSource& f : lx.formes) {
                    if (f.forme == e.forme) continue;
                    // The form's own word (second table), no second word,
                    // a 3-bit value 0 when the word has bit 0x400 (the
                    // second person), the two mark bits.
                    Renvoi r;
                    r.forme = f.forme;
                    const uint32_t motForme = MotFixe(f) | kBitFormesEntieres;
                    const int index2 = indexMot2.at(motForme);
                    r.suite.Code(kDecodeurFlexion2, index2).Bit(false);
                    if (motForme & 0x400) r.suite.Bits(0, 3);
                    r.suite.Bit(false).Bit(false);
                    ++mesComptes[kDecodeurFlexion2][static_cast<std::size_t>(index2)];
                    r.code = CodeFormeEntiere(f, entree);
                    ++mesComptes[kDecodeurTraits][static_cast<std::size_t>(r.code)];
                    e.renvois.push_back(std::move(r));
                }
                if (e.liste) ++mesComptes[kDecodeurTraits][kTraitFinListe];
            }
        } else {
            AjouteTraits(e.queue, lx, mesComptes[kDecodeurTraits]);
            int i = lx.Cherche(lx.lemme);
            e.forme = lx.formes[static_cast<std::size_t>(i < 0 ? 0 : i)].forme;
            for (const FormeSource& f : lx.formes)
                if (f.forme != e.forme) e.renvois.push_back({f.forme, invariable(), -1});
        }
        Compte(e.forme);
        for (const Renvoi& r : e.renvois) Compte(r.forme);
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
    monEcrivain->MetsCategoriesPersonnelles(
        std::vector<uint16_t>(Niveau12DeTRIE::kCategoriesSortes.begin(), Niveau12DeTRIE::kCategoriesSortes.end()));

    rapport.formesEcrites = 0;
    const bool avecClasses = monCompilateur.DonneFrequences() != nullptr;
    const std::map<const LexemeSource*, uint8_t>& classes = monCompilateur.DonneClasses();
    for (Entree& e : entrees) {
        const int cle = monEcrivain->AjouteLexeme(e.forme, SuiteBits());
        mesCles[e.lexeme] = cle;
        if (avecClasses) {
            const auto c = classes.find(e.lexeme);
            monEcrivain->MetsClasseLexie(cle, c == classes.end() ? 0 : c->second);
        }
        ++rapport.formesEcrites;
        SuiteBits contenu = std::move(e.tete);
        for (Renvoi& r : e.renvois) {
            const int cleForme = monEcrivain->AjouteForme(r.forme, cle, std::move(r.suite));
            ++rapport.formesEcrites;
            if (e.chaine) contenu.Bit(true).PositionForme(cleForme, 25);
            if (e.liste) contenu.CodeTrait(r.code).PositionForme(cleForme, 25);
        }
        if (e.chaine) contenu.Bit(false);
        if (e.liste) contenu.CodeTrait(kTraitFinListe);
        contenu.Suite(e.queue);
        monEcrivain->MetsContenuLexeme(cle, std::move(contenu));
    }
    for (const LexieConnue& k : monCompilateur.DonneCorrespondances().DonneLexiesConnues()) {
        const LexemeSource* lx = source.Cherche(k.lemme, k.categorie);
        if (lx != nullptr && mesCles.count(lx)) monEcrivain->MetsLexieConnue(k.code, mesCles.at(lx));
    }
    std::string erreur;
    if (!monEcrivain->Termine(&erreur)) throw std::length_error("the lexicon writer refused the lexicon: " + erreur);
    EmetsCarnet(descriptions);
    rapport.tailleLexique = monEcrivain->DonneFichierLexique().size();
    rapport.tailleTables = monEcrivain->DonneFichierTables().size();
}

void EmetteurLexique::EcrisFichiers(
    const std::string& dossier, const std::vector<std::pair<std::string, const std::vector<uint8_t>*>>& autres) const
{
    const std::string rapport = monCompilateur.DonneRapport().Texte();
    const FrequencesLexique* frequences = monCompilateur.DonneFrequences();
    const std::string notice = frequences != nullptr ? frequences->TexteNotice() : std::string();
    // The cooccurrence tables' file: their image and its checksum.
    const std::vector<uint8_t> cooc = TablesCooc::ImageFichier(monCompilateur.DonneCooccurrences().DonneImage());
    std::vector<std::pair<std::string, const std::vector<uint8_t>*>> fichiers = {
        {"Zaduzodu.psi", &monEcrivain->DonneFichierLexique()},
        {"Zaduzodu.tables", &monEcrivain->DonneFichierTables()},
        {"Le Carnet Vobel.psi", &monCarnet},
        {EcrivainCooccurrences::kNomFichier, &cooc},
    };
    fichiers.insert(fichiers.end(), autres.begin(), autres.end());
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
    // The attribution of the word frequencies goes beside the data they
    // were compiled into; a lexicon without them leaves no notice.
    std::vector<std::string> noms;
    for (const auto& [nom, octets] : fichiers) noms.push_back(nom);
    noms.push_back("Zaduzodu.rapport");
    if (frequences != nullptr) {
        ecris(kNomNotice, notice.data(), notice.size());
        noms.push_back(kNomNotice);
    } else {
        std::remove((dossier + "/" + kNomNotice).c_str());
    }
    // The thesaurus's notice beside the synonyms compiled from it, and the
    // analogy index of its multi-word synonyms.
    const SynonymesLexique& synonymes = monCompilateur.DonneSynonymes();
    if (monIndexSynonymes.DonneRapport().ecrit) {
        const std::vector<uint8_t>& index = monIndexSynonymes.DonneOctets();
        ecris(IndexSynonymesLocutions::kNomFichier, reinterpret_cast<const char*>(index.data()), index.size());
        noms.push_back(IndexSynonymesLocutions::kNomFichier);
    } else {
        std::remove((dossier + "/" + IndexSynonymesLocutions::kNomFichier).c_str());
    }
    if (synonymes.EstPresent()) {
        const std::string texte = synonymes.TexteNotice();
        ecris(SynonymesLexique::kNomNotice, texte.data(), texte.size());
        noms.push_back(SynonymesLexique::kNomNotice);
    } else {
        std::remove((dossier + "/" + SynonymesLexique::kNomNotice).c_str());
    }
    // The notices of the semantic sources read; those of the others removed.
    const std::map<std::string, std::string>& notices = monCompilateur.DonneSourcesSemantiques().DonneNotices();
    for (const char* nom :
         {SourcesSemantiques::kNoticeIcu, SourcesSemantiques::kNoticeIsoCodes, SourcesSemantiques::kNoticeVilles}) {
        auto it = notices.find(nom);
        if (it == notices.end()) {
            std::remove((dossier + "/" + nom).c_str());
            continue;
        }
        ecris(nom, it->second.data(), it->second.size());
        noms.push_back(nom);
    }
    for (std::size_t i = 0; i < noms.size(); ++i) {
        if (std::rename(temporaires[i].c_str(), (dossier + "/" + noms[i]).c_str()) != 0) {
            nettoie();
            throw std::runtime_error("cannot rename " + temporaires[i]);
        }
    }
}
