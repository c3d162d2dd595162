#include "engine/lexicon/EcrivainLexique.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <utility>

#include "engine/lexicon/EncodeurCodeHuff.h"
#include "engine/lexicon/FormesExpression.h"
#include "engine/lexicon/LectureBits.h"

namespace {

constexpr int kNbDebuts = 406;
constexpr int kTailleEnTete = 1632;
constexpr int kMaxContenuEnLigne = 2047;
constexpr int kMaxEnregistrementNiveau2 = 2000;
constexpr int64_t kMaxDistanceLien = int64_t{1} << 22;
constexpr int64_t kMaxPosition = int64_t{1} << 25;
constexpr int64_t kMaxNoLexie = int64_t{1} << 18;
constexpr int kLargeurTexte2703 = 13;
constexpr int kMarge = 8;  // zero bytes that end each region

// A growing bit buffer.
class Flux {
public:
    int64_t DonnePosition() const { return maPosition; }
    void Ecris(uint32_t valeur, int nb)
    {
        Reserve(nb);
        int p = static_cast<int>(maPosition);
        EcrisBits(mesOctets.data(), &p, nb, valeur);
        maPosition = p;
    }
    void Aligne()
    {
        if (maPosition & 7) Ecris(0, static_cast<int>(8 - (maPosition & 7)));
    }
    // Room for nb more bits (and a few bytes beyond, for the encoders).
    unsigned char* Reserve(int64_t nb)
    {
        const std::size_t besoin = static_cast<std::size_t>((maPosition + nb + 7) / 8 + 16);
        if (mesOctets.size() < besoin) mesOctets.resize(std::max(besoin, mesOctets.size() * 2), 0);
        return mesOctets.data();
    }
    void Avance(int64_t p) { maPosition = p; }
    std::vector<uint8_t> Octets() const
    {
        std::vector<uint8_t> o(mesOctets.begin(), mesOctets.begin() + (maPosition + 7) / 8);
        return o;
    }
    unsigned char* Donnees() { return mesOctets.data(); }

private:
    std::vector<uint8_t> mesOctets;
    int64_t maPosition = 0;
};

}  // namespace

// ---- SuiteBits ----

SuiteBits& SuiteBits::Bits(uint32_t valeur, int nb)
{
    nb = std::clamp(nb, 0, 32);
    if (nb < 32) valeur &= (uint32_t{1} << nb) - 1;
    mesParties.push_back({Sorte::kBits, nb, valeur, 0, {}});
    return *this;
}

SuiteBits& SuiteBits::Code(int decodeur, int symbole)
{
    mesParties.push_back({Sorte::kCode, decodeur, symbole, 0, {}});
    return *this;
}

SuiteBits& SuiteBits::Lettres(std::string_view texte)
{
    mesParties.push_back({Sorte::kLettres, 0, 0, 0, std::string(texte)});
    return *this;
}

SuiteBits& SuiteBits::ChaineCodee(std::string_view texte)
{
    mesParties.push_back({Sorte::kChaineCodee, 0, 0, 0, std::string(texte)});
    return *this;
}

SuiteBits& SuiteBits::PositionLexeme(int cle, int nb)
{
    mesParties.push_back({Sorte::kPositionLexeme, std::clamp(nb, 1, 32), 0, cle, {}});
    return *this;
}

SuiteBits& SuiteBits::NumeroLexeme(int cle, int nb)
{
    mesParties.push_back({Sorte::kNumeroLexeme, std::clamp(nb, 1, 32), 0, cle, {}});
    return *this;
}

SuiteBits& SuiteBits::PositionForme(int cle, int nb)
{
    mesParties.push_back({Sorte::kPositionForme, std::clamp(nb, 1, 32), 0, cle, {}});
    return *this;
}

SuiteBits& SuiteBits::DecalageNiveau2(int enregistrement, int entreeTable, int nb)
{
    mesParties.push_back({Sorte::kDecalageNiveau2, std::clamp(nb, 1, 32), entreeTable, enregistrement, {}});
    return *this;
}

SuiteBits& SuiteBits::TexteNiveau2(int enregistrement)
{
    mesParties.push_back({Sorte::kTexteNiveau2, kLargeurTexte2703, 0, enregistrement, {}});
    return *this;
}

SuiteBits& SuiteBits::Suite(const SuiteBits& autre)
{
    mesParties.insert(mesParties.end(), autre.mesParties.begin(), autre.mesParties.end());
    return *this;
}

SuiteBits& SuiteBits::Categorie(int code, int valeur2, bool drapeau)
{
    Code(2, code);
    Bits(static_cast<uint32_t>(valeur2), 2);
    return Bit(drapeau);
}

SuiteBits& SuiteBits::DescripteurVerbe(int drapeaux, int indexModele, int ensemble)
{
    if (indexModele == 0) return Bits(0b10, 2).Bits(static_cast<uint32_t>(drapeaux), 8);
    if (drapeaux == 3 && ensemble == 0) {
        switch (indexModele) {
            case 1: return Bits(0, 1);
            case 3: return Bits(0b110, 3);
            case 4: return Bits(0b1110, 4);
            case 2: return Bits(0b11111, 5);
            default: break;
        }
    }
    return Bits(0b11110, 5)
        .Bits(static_cast<uint32_t>(drapeaux), 8)
        .Bits(static_cast<uint32_t>(indexModele - 1), 2)
        .Bits(static_cast<uint32_t>(ensemble), 8);
}

bool EcrisCodeLongueur(unsigned char* octets, int* position, int longueur)
{
    if (longueur < 5 || longueur > kMaxContenuEnLigne) return false;
    if (longueur < 64) {
        EcrisBits(octets, position, 6, static_cast<uint32_t>(longueur));
        return true;
    }
    int a = 0;
    while ((longueur >> (a + 7)) != 0) ++a;  // 64-127: 0, ..., 1024-2047: 4
    EcrisBits(octets, position, 6, static_cast<uint32_t>(a));
    EcrisBits(octets, position, a + 6, static_cast<uint32_t>(longueur) & ((1u << (a + 6)) - 1));
    return true;
}

// ---- the writer ----

struct EcrivainLexique::Impl {
    struct Terminal {
        bool estLexeme;  // kind 0 (the lexeme's own entry) or kind 1
        int cle;         // the lexeme's key
        int forme = -1;  // kind 1: the form's key
    };
    struct Noeud {
        std::map<uint8_t, int> enfants;
        std::vector<Terminal> terminaux;
        int nbFormes = 0;
    };
    // A reference to resolve once everything is laid out.
    struct Renvoi {
        int region;  // 1 trie, 2 level-2 region
        int64_t position;
        SuiteBits::Partie partie;
        int proprietaire;  // lexeme key whose content holds it, -1 else
    };

    std::array<EncodeurCodeHuff, TablesZaduzodu::kNbDescriptions> encodeurs;
    std::vector<SuiteBits> contenus;  // by lexeme key
    std::vector<std::pair<std::string, Terminal>> formes;
    std::vector<SuiteBits> suitesFormes;  // by form key
    std::vector<SuiteBits> niveau2;
    std::map<int, int> debutsExplicites;
    std::map<int, int> lexiesConnues;
    std::map<int, uint8_t> classes;  // lexeme key -> class
    bool avecClasses = false;
    std::vector<uint8_t> codesLettre;
    std::vector<uint16_t> categoriesPersonnelles;
    std::vector<uint32_t> flexion1, flexion2;
    std::vector<uint8_t> paradigmes;

    // Layout state.
    std::vector<Noeud> noeuds;
    Flux trie;
    std::vector<int64_t> positions;        // by lexeme key
    std::vector<int64_t> positionsFormes;  // by form key
    std::vector<Renvoi> renvois;
    std::vector<int64_t> decalagesNiveau2;  // by record key
    std::string erreur;

    bool Echoue(std::string message)
    {
        if (erreur.empty()) erreur = std::move(message);
        return false;
    }

    // Width in bits of a part (-1 when a code is missing).
    int64_t Taille(const SuiteBits& s)
    {
        int64_t total = 0;
        for (const auto& p : s.DonneParties()) {
            switch (p.sorte) {
                case SuiteBits::Sorte::kBits:
                case SuiteBits::Sorte::kPositionLexeme:
                case SuiteBits::Sorte::kNumeroLexeme:
                case SuiteBits::Sorte::kPositionForme:
                case SuiteBits::Sorte::kDecalageNiveau2:
                case SuiteBits::Sorte::kTexteNiveau2: total += p.nb; break;
                case SuiteBits::Sorte::kCode: {
                    if (p.nb < 0 || p.nb >= TablesZaduzodu::kNbDescriptions) return -1;
                    int n = encodeurs[static_cast<std::size_t>(p.nb)].DonneLongueur(static_cast<int>(p.valeur));
                    if (n < 0) return -1;
                    total += n;
                    break;
                }
                case SuiteBits::Sorte::kLettres: total += 8 * (static_cast<int64_t>(p.texte.size()) + 1); break;
                case SuiteBits::Sorte::kChaineCodee: {
                    unsigned char contexte = 0;
                    for (std::size_t i = 0; i <= p.texte.size(); ++i) {
                        const unsigned char c = i < p.texte.size() ? static_cast<unsigned char>(p.texte[i]) : 0;
                        int n = encodeurs[contexte].DonneLongueur(c);
                        if (n < 0) return -1;
                        total += n;
                        ContexteSuivant(c, &contexte, 0);
                    }
                    break;
                }
            }
        }
        return total;
    }

    // Writes a run; references are left at zero and recorded.
    bool Ecris(Flux& f, int region, const SuiteBits& s, int proprietaire)
    {
        for (const auto& p : s.DonneParties()) {
            switch (p.sorte) {
                case SuiteBits::Sorte::kBits: f.Ecris(static_cast<uint32_t>(p.valeur), p.nb); break;
                case SuiteBits::Sorte::kCode: {
                    if (p.nb < 0 || p.nb >= TablesZaduzodu::kNbDescriptions) {
                        return Echoue("décodeur " + std::to_string(p.nb) + " inexistant");
                    }
                    int n = encodeurs[static_cast<std::size_t>(p.nb)].DonneLongueur(static_cast<int>(p.valeur));
                    if (n < 0) return Echoue("symbole sans code : décodeur " + std::to_string(p.nb));
                    int pos = static_cast<int>(f.DonnePosition());
                    encodeurs[static_cast<std::size_t>(p.nb)].EcrisSymbole(static_cast<int>(p.valeur), f.Reserve(n),
                                                                           &pos);
                    f.Avance(pos);
                    break;
                }
                case SuiteBits::Sorte::kLettres:
                    for (char c : p.texte) f.Ecris(static_cast<unsigned char>(c), 8);
                    f.Ecris(0, 8);
                    break;
                case SuiteBits::Sorte::kChaineCodee: {
                    int pos = static_cast<int>(f.DonnePosition());
                    if (!EcrisMotParContexte(encodeurs.data(), 2,
                                             reinterpret_cast<const unsigned char*>(p.texte.data()),
                                             static_cast<int>(p.texte.size()), 0, 0,
                                             f.Reserve(64 * (static_cast<int64_t>(p.texte.size()) + 1)), &pos)) {
                        return Echoue("lettre sans code dans « " + p.texte + " »");
                    }
                    f.Avance(pos);
                    break;
                }
                default:
                    renvois.push_back({region, f.DonnePosition(), p, proprietaire});
                    f.Ecris(0, p.nb);
                    break;
            }
        }
        return true;
    }

    int64_t TailleCharge(const Terminal& t)
    {
        if (!t.estLexeme) {
            const int64_t n = Taille(suitesFormes[static_cast<std::size_t>(t.forme)]);
            return n < 0 ? -1 : 1 + 25 + n;
        }
        int64_t n = Taille(contenus[static_cast<std::size_t>(t.cle)]);
        return n < 0 ? -1 : 1 + n;
    }

    bool EcrisCharge(const Terminal& t, int64_t debutEntree)
    {
        if (!t.estLexeme) {
            positionsFormes[static_cast<std::size_t>(t.forme)] = debutEntree;
            trie.Ecris(1, 1);
            SuiteBits r;
            r.PositionLexeme(t.cle, 25);
            return Ecris(trie, 1, r, -1) && Ecris(trie, 1, suitesFormes[static_cast<std::size_t>(t.forme)], -1);
        }
        positions[static_cast<std::size_t>(t.cle)] = debutEntree;
        trie.Ecris(0, 1);
        return Ecris(trie, 1, contenus[static_cast<std::size_t>(t.cle)], t.cle);
    }

    bool EcrisLongueur(int64_t n)
    {
        int pos = static_cast<int>(trie.DonnePosition());
        if (!EcrisCodeLongueur(trie.Reserve(32), &pos, static_cast<int>(n))) {
            return Echoue("contenu en ligne de " + std::to_string(n) + " bits");
        }
        trie.Avance(pos);
        return true;
    }

    // The node reached from a trie node by its chain of letters (nodes
    // without word end and with one child).
    int Chaine(int n, std::string& lettres)
    {
        while (noeuds[static_cast<std::size_t>(n)].terminaux.empty() &&
               noeuds[static_cast<std::size_t>(n)].enfants.size() == 1) {
            auto [lettre, enfant] = *noeuds[static_cast<std::size_t>(n)].enfants.begin();
            lettres.push_back(static_cast<char>(lettre));
            n = enfant;
        }
        return n;
    }

    // Writes the node that starts at trie node n (its prefix being the chain
    // of letters below n), after the nodes its entries link to. Returns its
    // byte offset, -1 on failure.
    int64_t EcrisNoeud(int n, const std::string& chemin)
    {
        std::string prefixe;
        const int d = Chaine(n, prefixe);
        const std::string orthographe = chemin + prefixe;
        if (orthographe.size() > 99) {
            Echoue("forme de plus de 99 octets");
            return -1;
        }
        const Noeud& noeud = noeuds[static_cast<std::size_t>(d)];

        // Which entries are inline, and the nodes to write first.
        struct Entree {
            uint8_t lettre;
            bool enLigne = false;
            std::string reste;  // letters after the entry's letter
            Terminal terminal{};
            int64_t taille = 0;
            int64_t debut = -1;  // linked node's byte offset
            int enfant = -1;
        };
        std::vector<Entree> entrees;
        for (auto [lettre, enfant] : noeud.enfants) {
            Entree e;
            e.lettre = lettre;
            e.enfant = enfant;
            std::string reste;
            const int fin = Chaine(enfant, reste);
            const Noeud& nf = noeuds[static_cast<std::size_t>(fin)];
            if (nf.enfants.empty() && nf.terminaux.size() == 1) {
                const int64_t charge = TailleCharge(nf.terminaux[0]);
                if (charge < 0) {
                    Echoue("symbole sans code dans le contenu d'une entrée");
                    return -1;
                }
                const int64_t taille = 8 * (static_cast<int64_t>(reste.size()) + 1) + charge;
                if (taille <= kMaxContenuEnLigne) {
                    e.enLigne = true;
                    e.reste = reste;
                    e.terminal = nf.terminaux[0];
                    e.taille = taille;
                }
            }
            if (!e.enLigne && nf.enfants.empty() && nf.terminaux.size() == 1) {
                // A linked node would hold the same content inline.
                Echoue("contenu en ligne de plus de 2 047 bits");
                return -1;
            }
            entrees.push_back(std::move(e));
        }
        // Linked nodes, the largest first, so that the farthest link spans
        // the smaller subtrees.
        std::vector<std::size_t> ordre;
        for (std::size_t i = 0; i < entrees.size(); ++i) {
            if (!entrees[i].enLigne) ordre.push_back(i);
        }
        std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
            return noeuds[static_cast<std::size_t>(entrees[a].enfant)].nbFormes >
                   noeuds[static_cast<std::size_t>(entrees[b].enfant)].nbFormes;
        });
        for (std::size_t i : ordre) {
            entrees[i].debut = EcrisNoeud(entrees[i].enfant, orthographe + static_cast<char>(entrees[i].lettre));
            if (entrees[i].debut < 0) return -1;
        }

        trie.Aligne();
        const int64_t debut = trie.DonnePosition() / 8;
        for (char c : prefixe) trie.Ecris(static_cast<unsigned char>(c), 8);
        trie.Ecris(0, 8);
        for (const Terminal& t : noeud.terminaux) {
            const int64_t entree = trie.DonnePosition();
            const int64_t charge = TailleCharge(t);
            if (charge < 0) {
                Echoue("symbole sans code dans le contenu d'une entrée");
                return -1;
            }
            if (charge > kMaxContenuEnLigne) {
                Echoue("contenu en ligne de plus de 2 047 bits");
                return -1;
            }
            trie.Ecris(0, 8);
            trie.Ecris(0, 1);
            const int64_t longueur = std::max<int64_t>(charge, 5);
            if (!EcrisLongueur(longueur)) return -1;
            const int64_t fin = trie.DonnePosition() + longueur;
            if (!EcrisCharge(t, entree)) return -1;
            if (trie.DonnePosition() < fin) trie.Ecris(0, static_cast<int>(fin - trie.DonnePosition()));
        }
        for (const Entree& e : entrees) {
            const int64_t entree = trie.DonnePosition();
            trie.Ecris(e.lettre, 8);
            if (e.enLigne) {
                trie.Ecris(0, 1);
                if (!EcrisLongueur(e.taille)) return -1;
                for (char c : e.reste) trie.Ecris(static_cast<unsigned char>(c), 8);
                trie.Ecris(0, 8);
                if (!EcrisCharge(e.terminal, entree)) return -1;
            } else {
                trie.Ecris(1, 1);
                const int64_t q = trie.DonnePosition() / 8;
                const int64_t distance = q - e.debut;
                if (distance < 0 || distance >= kMaxDistanceLien) {
                    Echoue("lien de " + std::to_string(distance) + " octets");
                    return -1;
                }
                trie.Ecris(static_cast<uint32_t>(distance), 22);
            }
        }
        trie.Ecris(255, 8);
        for (char c : orthographe) trie.Ecris(static_cast<unsigned char>(c), 8);
        trie.Ecris(0, 8);
        return debut;
    }
};

EcrivainLexique::EcrivainLexique(const std::array<std::vector<uint16_t>, TablesZaduzodu::kNbDescriptions>& descriptions)
    : moi(std::make_unique<Impl>())
{
    mesTables.mesDescriptions = descriptions;
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (descriptions[i].size() >= 2) moi->encodeurs[i] = EncodeurCodeHuff(descriptions[i].data());
    }
}

EcrivainLexique::~EcrivainLexique() = default;
EcrivainLexique::EcrivainLexique(EcrivainLexique&&) noexcept = default;
EcrivainLexique& EcrivainLexique::operator=(EcrivainLexique&&) noexcept = default;

int EcrivainLexique::AjouteLexeme(std::string_view forme, SuiteBits contenu)
{
    const int cle = static_cast<int>(moi->contenus.size());
    moi->contenus.push_back(std::move(contenu));
    moi->formes.push_back({std::string(forme), {true, cle}});
    return cle;
}

int EcrivainLexique::AjouteForme(std::string_view forme, int cleLexeme, SuiteBits suite)
{
    const int cle = static_cast<int>(moi->suitesFormes.size());
    moi->suitesFormes.push_back(std::move(suite));
    moi->formes.push_back({std::string(forme), {false, cleLexeme, cle}});
    return cle;
}

void EcrivainLexique::MetsContenuLexeme(int cleLexeme, SuiteBits contenu)
{
    if (cleLexeme < 0 || static_cast<std::size_t>(cleLexeme) >= moi->contenus.size()) return;
    moi->contenus[static_cast<std::size_t>(cleLexeme)] = std::move(contenu);
}

int EcrivainLexique::AjouteEnregistrementNiveau2(SuiteBits contenu)
{
    moi->niveau2.push_back(std::move(contenu));
    return static_cast<int>(moi->niveau2.size()) - 1;
}

void EcrivainLexique::MetsDebut(int entree, int enregistrement)
{
    moi->debutsExplicites[entree] = enregistrement;
}

void EcrivainLexique::MetsTablesFlexion(std::vector<uint32_t> table1, std::vector<uint32_t> table2)
{
    moi->flexion1 = std::move(table1);
    moi->flexion2 = std::move(table2);
}

void EcrivainLexique::MetsParadigmes(std::vector<uint8_t> octets)
{
    moi->paradigmes = std::move(octets);
}

void EcrivainLexique::MetsLexieConnue(int code, int cleLexeme)
{
    moi->lexiesConnues[code] = cleLexeme;
}

void EcrivainLexique::MetsClasseLexie(int cleLexeme, uint8_t classe)
{
    moi->classes[cleLexeme] = classe;
    moi->avecClasses = true;
}

void EcrivainLexique::MetsCodeLettre(int categorie, char code)
{
    if (categorie < 0 || categorie > 0xFFFF) return;
    if (moi->codesLettre.size() <= static_cast<std::size_t>(categorie)) {
        moi->codesLettre.resize(static_cast<std::size_t>(categorie) + 1, 0);
    }
    moi->codesLettre[static_cast<std::size_t>(categorie)] = static_cast<uint8_t>(code);
}

void EcrivainLexique::MetsCategoriesPersonnelles(std::vector<uint16_t> categories)
{
    moi->categoriesPersonnelles = std::move(categories);
}

int32_t EcrivainLexique::DonnePosition(int cle) const
{
    if (monFichier.empty() || cle < 0 || static_cast<std::size_t>(cle) >= moi->positions.size()) return -1;
    return static_cast<int32_t>(moi->positions[static_cast<std::size_t>(cle)]);
}

int32_t EcrivainLexique::DonnePositionForme(int cle) const
{
    if (monFichier.empty() || cle < 0 || static_cast<std::size_t>(cle) >= moi->positionsFormes.size()) return -1;
    return static_cast<int32_t>(moi->positionsFormes[static_cast<std::size_t>(cle)]);
}

int32_t EcrivainLexique::DonneDecalage(int enregistrement) const
{
    if (monFichier.empty() || enregistrement < 0 ||
        static_cast<std::size_t>(enregistrement) >= moi->decalagesNiveau2.size()) {
        return -1;
    }
    return static_cast<int32_t>(moi->decalagesNiveau2[static_cast<std::size_t>(enregistrement)]);
}

int32_t EcrivainLexique::DonneNoLexie(int cle) const
{
    const int32_t p = DonnePosition(cle);
    return p < 0 ? -1 : mesTables.DonneNoLexie(static_cast<uint32_t>(p));
}

bool EcrivainLexique::Termine(std::string* erreur)
{
    Impl& m = *moi;
    monFichier.clear();
    mesOctetsTables.clear();
    m.erreur.clear();
    m.renvois.clear();
    m.trie = Flux();
    auto echec = [&]() {
        if (erreur != nullptr) *erreur = m.erreur;
        monFichier.clear();
        mesOctetsTables.clear();
        return false;
    };
    for (std::size_t i = 0; i < m.encodeurs.size(); ++i) {
        if (m.encodeurs[i].DonneNbSymboles() == 0) {
            m.Echoue("description du décodeur " + std::to_string(i) + " absente ou invalide");
            return echec();
        }
    }

    // The trie of every form.
    m.noeuds.assign(1, {});
    for (const auto& [forme, terminal] : m.formes) {
        if (forme.empty() || forme.size() > 99 || forme.find('\0') != std::string::npos ||
            forme.find('\xFF') != std::string::npos) {
            m.Echoue("forme invalide « " + forme + " »");
            return echec();
        }
        if (terminal.cle < 0 || static_cast<std::size_t>(terminal.cle) >= m.contenus.size()) {
            m.Echoue("forme « " + forme + " » renvoyant à un lexème inconnu");
            return echec();
        }
        int n = 0;
        ++m.noeuds[0].nbFormes;
        for (char c : forme) {
            auto it = m.noeuds[static_cast<std::size_t>(n)].enfants.find(static_cast<uint8_t>(c));
            if (it == m.noeuds[static_cast<std::size_t>(n)].enfants.end()) {
                m.noeuds.push_back({});
                const int nouveau = static_cast<int>(m.noeuds.size()) - 1;
                m.noeuds[static_cast<std::size_t>(n)].enfants[static_cast<uint8_t>(c)] = nouveau;
                n = nouveau;
            } else {
                n = it->second;
            }
            ++m.noeuds[static_cast<std::size_t>(n)].nbFormes;
        }
        m.noeuds[static_cast<std::size_t>(n)].terminaux.push_back(terminal);
    }

    // Level 1. The first byte stays unused so that no node starts at 0.
    m.positions.assign(m.contenus.size(), -1);
    m.positionsFormes.assign(m.suitesFormes.size(), -1);
    m.trie.Ecris(0, 8);
    const int64_t racine = m.noeuds[0].nbFormes == 0 ? -1 : m.EcrisNoeud(0, "");
    if (racine < 0) {
        if (m.noeuds[0].nbFormes == 0) m.Echoue("lexique sans forme");
        return echec();
    }
    m.trie.Aligne();
    for (int i = 0; i < kMarge; ++i) m.trie.Ecris(0, 8);
    const std::vector<uint8_t> octetsTrie = m.trie.Octets();

    // Lexeme numbers: ascending entry positions.
    std::vector<uint32_t> triees;
    for (std::size_t cle = 0; cle < m.positions.size(); ++cle) {
        const int64_t p = m.positions[cle];
        if (p < 0) {
            m.Echoue("lexème sans entrée");
            return echec();
        }
        if (p >= kMaxPosition) {
            m.Echoue("position d'entrée au-delà de 2^25 bits");
            return echec();
        }
        triees.push_back(static_cast<uint32_t>(p));
    }
    std::sort(triees.begin(), triees.end());
    if (static_cast<int64_t>(triees.size()) >= kMaxNoLexie) {
        m.Echoue("plus de 2^18 - 1 lexèmes");
        return echec();
    }
    mesTables.mesPositionsLexies = triees;
    auto noLexie = [&](int cle) -> int64_t {
        if (cle < 0 || static_cast<std::size_t>(cle) >= m.positions.size()) return -1;
        return mesTables.DonneNoLexie(static_cast<uint32_t>(m.positions[static_cast<std::size_t>(cle)]));
    };

    // Level 2: records grouped by the table entry they are counted from.
    const std::size_t nbEnr = m.niveau2.size();
    std::vector<int> groupe(nbEnr, -1);
    auto entreeDe = [&](const Impl::Renvoi& r) -> int {
        if (r.partie.sorte == SuiteBits::Sorte::kDecalageNiveau2) return static_cast<int>(r.partie.valeur);
        const int64_t id = noLexie(r.proprietaire);
        return DonneCase401(static_cast<int>(id));
    };
    // Level-2 records are written into their own stream to learn their
    // references (which may name other records).
    std::vector<std::vector<uint8_t>> corps(nbEnr);
    std::vector<std::vector<Impl::Renvoi>> renvoisEnr(nbEnr);
    const std::vector<Impl::Renvoi> renvoisTrie = m.renvois;
    for (const auto& r : renvoisTrie) {
        if (r.partie.sorte == SuiteBits::Sorte::kTexteNiveau2 && r.proprietaire < 0) {
            m.Echoue("texte de code 2703 hors du contenu d'un lexème");
            return echec();
        }
    }
    for (std::size_t i = 0; i < nbEnr; ++i) {
        Flux f;
        m.renvois.clear();
        if (!m.Ecris(f, 2, m.niveau2[i], -1)) return echec();
        for (const auto& r : m.renvois) {
            if (r.partie.sorte == SuiteBits::Sorte::kTexteNiveau2) {
                m.Echoue("texte de code 2703 hors du contenu d'un lexème");
                return echec();
            }
        }
        renvoisEnr[i] = m.renvois;
        corps[i] = f.Octets();
        if (corps[i].size() > static_cast<std::size_t>(kMaxEnregistrementNiveau2)) {
            m.Echoue("enregistrement de niveau 2 de " + std::to_string(corps[i].size()) + " octets");
            return echec();
        }
    }
    std::vector<const Impl::Renvoi*> tous;
    for (const auto& r : renvoisTrie) tous.push_back(&r);
    for (const auto& v : renvoisEnr) {
        for (const auto& r : v) tous.push_back(&r);
    }
    for (const Impl::Renvoi* r : tous) {
        const auto s = r->partie.sorte;
        if (s != SuiteBits::Sorte::kDecalageNiveau2 && s != SuiteBits::Sorte::kTexteNiveau2) continue;
        if (r->partie.cle < 0 || static_cast<std::size_t>(r->partie.cle) >= nbEnr) {
            m.Echoue("renvoi à un enregistrement de niveau 2 inconnu");
            return echec();
        }
        const int e = entreeDe(*r);
        if (e < 0 || e >= kNbDebuts) {
            m.Echoue("entrée de table " + std::to_string(e) + " hors de 0 à 405");
            return echec();
        }
        int& g = groupe[static_cast<std::size_t>(r->partie.cle)];
        if (g < 0) g = e;
    }
    std::vector<std::size_t> ordre(nbEnr);
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return groupe[a] < groupe[b]; });
    std::vector<uint8_t> region(1, 0);  // offset 0 names no record
    std::vector<int64_t> decalages(nbEnr, 0);
    for (std::size_t i : ordre) {
        decalages[i] = static_cast<int64_t>(region.size());
        region.insert(region.end(), corps[i].begin(), corps[i].end());
    }
    region.insert(region.end(), kMarge, 0);
    m.decalagesNiveau2 = decalages;

    uint32_t debuts[kNbDebuts] = {};
    bool fixe[kNbDebuts] = {};
    for (auto [entree, enr] : m.debutsExplicites) {
        if (entree < 0 || entree >= kNbDebuts || enr < 0 || static_cast<std::size_t>(enr) >= nbEnr) {
            m.Echoue("entrée de table ou enregistrement invalide");
            return echec();
        }
        debuts[entree] = static_cast<uint32_t>(decalages[static_cast<std::size_t>(enr)]);
        fixe[entree] = true;
    }
    for (const Impl::Renvoi* r : tous) {
        const auto s = r->partie.sorte;
        if (s != SuiteBits::Sorte::kDecalageNiveau2 && s != SuiteBits::Sorte::kTexteNiveau2) continue;
        const int e = entreeDe(*r);
        const uint32_t d = static_cast<uint32_t>(decalages[static_cast<std::size_t>(r->partie.cle)]);
        if (!fixe[e] && (debuts[e] == 0 || d < debuts[e])) debuts[e] = d;
    }

    // Resolution of every reference.
    auto valeurDe = [&](const Impl::Renvoi& r, int64_t& v) -> bool {
        switch (r.partie.sorte) {
            case SuiteBits::Sorte::kPositionLexeme:
                if (r.partie.cle < 0 || static_cast<std::size_t>(r.partie.cle) >= m.positions.size()) {
                    return m.Echoue("renvoi à un lexème inconnu");
                }
                v = m.positions[static_cast<std::size_t>(r.partie.cle)];
                break;
            case SuiteBits::Sorte::kPositionForme:
                if (r.partie.cle < 0 || static_cast<std::size_t>(r.partie.cle) >= m.positionsFormes.size() ||
                    m.positionsFormes[static_cast<std::size_t>(r.partie.cle)] < 0) {
                    return m.Echoue("renvoi à une forme inconnue");
                }
                v = m.positionsFormes[static_cast<std::size_t>(r.partie.cle)];
                break;
            case SuiteBits::Sorte::kNumeroLexeme:
                v = noLexie(r.partie.cle);
                if (v <= 0) return m.Echoue("renvoi à un lexème inconnu");
                break;
            default: {
                const int e = entreeDe(r);
                v = decalages[static_cast<std::size_t>(r.partie.cle)] - int64_t{debuts[e]};
                break;
            }
        }
        if (v < 0 || (r.partie.nb < 32 && v >= (int64_t{1} << r.partie.nb))) {
            return m.Echoue("valeur " + std::to_string(v) + " trop grande pour " + std::to_string(r.partie.nb) +
                            " bits");
        }
        return true;
    };
    std::vector<uint8_t> trieFinal = octetsTrie;
    for (const auto& r : renvoisTrie) {
        int64_t v = 0;
        if (!valeurDe(r, v)) return echec();
        int p = static_cast<int>(r.position);
        EcrisBits(trieFinal.data(), &p, r.partie.nb, static_cast<uint32_t>(v));
    }
    for (std::size_t i = 0; i < nbEnr; ++i) {
        for (const auto& r : renvoisEnr[i]) {
            int64_t v = 0;
            if (!valeurDe(r, v)) return echec();
            int p = static_cast<int>(r.position + 8 * decalages[i]);
            EcrisBits(region.data(), &p, r.partie.nb, static_cast<uint32_t>(v));
        }
    }

    // The lexicon file.
    std::vector<uint8_t>& f = monFichier;
    auto mets32 = [&f](uint32_t v) {
        for (int k = 24; k >= 0; k -= 8) f.push_back(static_cast<uint8_t>(v >> k));
    };
    mets32(static_cast<uint32_t>(region.size()));
    for (uint32_t d : debuts) mets32(d);
    mets32(static_cast<uint32_t>(trieFinal.size()));
    f.insert(f.end(), region.begin(), region.end());
    f.insert(f.end(), trieFinal.begin(), trieFinal.end());

    // The companion tables.
    mesTables.maTailleNiveau2 = static_cast<uint32_t>(region.size());
    mesTables.maTailleTrie = static_cast<uint32_t>(trieFinal.size());
    mesTables.monCrcLexique = Crc32(f.data(), f.size());
    mesTables.maTableFlexion1 = m.flexion1;
    mesTables.maTableFlexion2 = m.flexion2;
    mesTables.mesParadigmes = m.paradigmes;
    mesTables.maRacine = static_cast<uint32_t>(racine * 8);
    mesTables.mesLexiesConnues.assign(TablesZaduzodu::kNbLexiesConnues, 0);
    for (auto [code, cle] : m.lexiesConnues) {
        const int64_t id = noLexie(cle);
        if (code < 0 || code >= TablesZaduzodu::kNbLexiesConnues || id <= 0) {
            m.Echoue("lexie connue " + std::to_string(code) + " invalide");
            return echec();
        }
        mesTables.mesLexiesConnues[static_cast<std::size_t>(code)] = static_cast<uint32_t>(id);
    }
    mesTables.mesClasses.clear();
    if (m.avecClasses) {
        mesTables.mesClasses.assign(mesTables.mesPositionsLexies.size() + 1, 0);
        for (auto [cle, classe] : m.classes) {
            const int64_t id = noLexie(cle);
            if (id <= 0 || classe > TablesZaduzodu::kClasseMax) {
                m.Echoue("classe de la lexie " + std::to_string(cle) + " invalide");
                return echec();
            }
            mesTables.mesClasses[static_cast<std::size_t>(id)] = classe;
        }
    }
    mesTables.mesCodesLettre = m.codesLettre;
    mesTables.mesCategoriesPersonnelles = m.categoriesPersonnelles;
    mesTables.mesCategoriesPersonnelles.resize(TablesZaduzodu::kNbCategoriesPersonnelles, 0);
    mesOctetsTables = mesTables.Ecris();
    return true;
}

bool EcrivainLexique::EcrisFichiers(const std::string& dossier, std::string* erreur) const
{
    if (monFichier.empty()) {
        if (erreur != nullptr) *erreur = "lexique non terminé";
        return false;
    }
    const std::pair<const char*, const std::vector<uint8_t>*> fichiers[] = {{"Zaduzodu.psi", &monFichier},
                                                                            {"Zaduzodu.tables", &mesOctetsTables}};
    for (const auto& [nom, octets] : fichiers) {
        const std::string chemin = dossier + "/" + nom;
        std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
        sortie.write(reinterpret_cast<const char*>(octets->data()), static_cast<std::streamsize>(octets->size()));
        sortie.close();
        if (!sortie) {
            if (erreur != nullptr) *erreur = "écriture impossible : " + chemin;
            return false;
        }
    }
    return true;
}
