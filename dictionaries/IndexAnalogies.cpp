/*
 * Opens a mapped index of mentions and looks it up by lexeme number, bisecting a key table, or by
 * spelling, walking a tree of labels. The constructor checks the header and keeps the offsets on
 * which both lookups rely, and both read their entries through LisEntrees. DonneAnalogies then
 * groups the entries by mentioning lexeme, with a record for each made on a pool that is emptied
 * after every record. DonneIndexAnalogies keeps the process's single object until
 * LibereIndexAnalogies.
 */
#include "dictionaries/IndexAnalogies.h"

#include <cassert>
#include <map>
#include <string_view>

#include "base/io/ChaineUTF8.h"
#include "base/io/ProjectionFichier.h"
#include "base/text/Exception.h"
#include "dictionaries/CurseurOctets.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/framework/DossierRessourcesFramework.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/words/Mot.h"
#include "platform/runloop/FilPrincipal.h"

namespace {

constexpr char kVersionNonGeree[] = "Version non gérée";
constexpr char kEndommage[] = "Index des analogies endommagé";

// Flags of a tree node. They also fix what follows the flag byte: an eight-byte child offset if
// kAvecEnfant is set, then an eight-byte sibling offset if kAvecFrere is set, then the entries of
// a node that ends a word.
constexpr std::uint8_t kFinDeMot = 2;
constexpr std::uint8_t kAvecEnfant = 4;
constexpr std::uint8_t kAvecFrere = 8;

// The smallest stored entry: a compact, two bytes, a compact.
constexpr std::size_t kTailleEntreeMin = 4;
// The smallest node: an empty label and the flag byte.
constexpr std::size_t kTailleNoeudMin = 2;

constexpr int kCategorieNomPropre = 68;
constexpr int kCategorieGentile = 67;

IndexAnalogies* gIndex = nullptr;

[[noreturn]] void Refuse(const char* detail)
{
    throw bdx::exceptions::TableNonValide(UniChaine(detail, UniChaine::kCodageUTF8));
}

// Low half first: the bytes 01 00 00 00 02 00 00 00 give 0x200000001.
bool LisHuitOctets(CurseurOctets& c, std::uint64_t& valeur)
{
    std::uint32_t bas = 0, haut = 0;
    if (!c.LisPetitBoutiste(4, bas) || !c.LisPetitBoutiste(4, haut)) return false;
    valeur = (static_cast<std::uint64_t>(haut) << 32) | bas;
    return true;
}

bool EstGentile(const Mot* mot)
{
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    return mot != nullptr && services != nullptr && mot->DonneLexieLecture() != nullptr &&
           services->EstGentile(mot->DonneLexieLecture());
}

// Cuts the text to leave room for the terminator; a null text empties the field.
void CopieEtiquette(char (&champ)[InterfaceAnalexAbs::MotResultat::kTailleTexte], const char* texte)
{
    std::size_t i = 0;
    for (; texte != nullptr && texte[i] != '\0' && i + 1 < sizeof champ; ++i) champ[i] = texte[i];
    champ[i] = '\0';
}

}  // namespace

IndexAnalogies::IndexAnalogies(const std::string& chemin)
{
    if (!chemin.empty()) maProjection = bdx::ProjectionFichier::Ouvre(chemin);
    if (!maProjection) Refuse(kVersionNonGeree);
    mesOctets = maProjection->DonneOctets();
    maTaille = maProjection->DonneTaille();

    CurseurOctets c(mesOctets, maTaille);
    std::uint64_t longueurA = 0, inutilise = 0;
    if (!c.LisOctet(monPremierOctet) || !c.LisCompact(longueurA) || !c.LisCompact(inutilise)) Refuse(kVersionNonGeree);
    const std::size_t debutA = static_cast<std::size_t>(c.DonnePosition());
    // Compared by subtraction: debutA plus a huge length could wrap round and pass. The cursor has
    // read up to debutA, so the difference cannot go below zero.
    if (longueurA > maTaille - debutA) Refuse(kVersionNonGeree);
    maFinSectionA = debutA + static_cast<std::size_t>(longueurA);

    // Section B first: its version decides whether the file is read at all.
    CurseurOctets b(mesOctets, maTaille);
    b.Positionne(maFinSectionA);
    std::uint32_t version = 0;
    if (!b.LisPetitBoutiste(2, version) || version != kVersion) Refuse(kVersionNonGeree);
    if (!b.LisPetitBoutiste(4, maValeurB) || !b.LisCompact(maRacine) || !b.LisCompact(maValeurB2)) Refuse(kEndommage);
    monDebutNoeuds = static_cast<std::size_t>(b.DonnePosition());

    // This cursor ends with section A, so neither the header nor the table can run on into section
    // B.
    CurseurOctets a(mesOctets, maFinSectionA);
    a.Positionne(debutA);
    std::uint8_t kw = 0, ow = 0;
    if (!a.LisCompact(monNbCles) || !a.LisOctet(kw) || !a.LisOctet(ow)) Refuse(kEndommage);
    if (kw < 1 || kw > 4 || ow < 1 || ow > 4) Refuse(kEndommage);
    maLargeurCle = kw;
    maLargeurDecalage = ow;
    // Dividing avoids the overflow that count times width could give. With keys of 3 bytes,
    // offsets of 2 and 100 bytes left, at most 20 keys are accepted.
    if (monNbCles > a.DonneReste() / (maLargeurCle + maLargeurDecalage)) Refuse(kEndommage);
    monDebutTable = static_cast<std::size_t>(a.DonnePosition());
}

IndexAnalogies::~IndexAnalogies() = default;

bool IndexAnalogies::LisEntrees(std::size_t position, std::size_t limite, bdx::ListeEntreesAnalogie* entrees) const
{
    // Without a list the entries are not read at all, so a lookup that only wants the counts or
    // the presence of a word does not check them.
    if (entrees == nullptr) return true;
    CurseurOctets c(mesOctets, limite);
    c.Positionne(position);
    // The bytes left bound the number of entries: 40 bytes can hold 10 at most, whatever count the
    // file states.
    return bdx::LisEntreesAnalogie(c, *entrees, c.DonneReste() / kTailleEntreeMin) && !c.EstEnEchec();
}

bool IndexAnalogies::ChercheParNumero(std::uint32_t noLexie, bdx::ListeEntreesAnalogie* entrees, std::uint64_t* total,
                                      std::uint64_t* nbNomsPropres) const
{
    assert(plat::EstFilPrincipal());
    if (total != nullptr) *total = 0;
    if (nbNomsPropres != nullptr) *nbNomsPropres = 0;
    if (entrees != nullptr) entrees->Vide();

    const std::size_t largeur = maLargeurCle + maLargeurDecalage;
    CurseurOctets c(mesOctets, maFinSectionA);
    std::uint64_t bas = 0, haut = monNbCles;
    std::uint32_t cle = 0;
    bool trouve = false;
    std::uint64_t milieu = 0;
    // Searches the half-open range [bas, haut), which needs the keys in increasing order. With 5
    // keys the first middle is 2; if its key is too small, bas becomes 3 and the next middle is 4.
    while (bas < haut) {
        milieu = bas + (haut - bas) / 2;
        c.Positionne(monDebutTable + static_cast<std::size_t>(milieu) * largeur);
        if (!c.LisPetitBoutiste(maLargeurCle, cle)) return false;
        if (cle < noLexie)
            bas = milieu + 1;
        else if (cle > noLexie)
            haut = milieu;
        else {
            trouve = true;
            break;
        }
    }
    if (!trouve) return false;
    std::uint32_t decalage = 0;
    // The cursor stopped just after the matching key, where its offset is stored.
    if (!c.LisPetitBoutiste(maLargeurDecalage, decalage)) return false;
    const std::size_t debutFiches = monDebutTable + static_cast<std::size_t>(monNbCles) * largeur;
    // Offsets count from the end of the key table. The constructor made sure the table fits in the
    // section, so this subtraction cannot wrap. A table at 10 with 20 keys of 5 bytes puts the
    // records at 110.
    if (decalage >= maFinSectionA - debutFiches) return false;
    const std::size_t position = debutFiches + decalage;
    c.Positionne(position);
    std::uint64_t t = 0, np = 0;
    if (!c.LisCompact(t) || !c.LisCompact(np)) return false;
    if (!LisEntrees(static_cast<std::size_t>(c.DonnePosition()), maFinSectionA, entrees)) {
        // Drops entries read before the failure. LisEntrees succeeds on a null list, so the
        // pointer is not null here.
        entrees->Vide();
        return false;
    }
    // Written only once the whole record has been read, so that a failure leaves both counts at 0.
    if (total != nullptr) *total = t;
    if (nbNomsPropres != nullptr) *nbNomsPropres = np;
    return true;
}

bool IndexAnalogies::ChercheParTexte(const std::string& motEntier, bdx::ListeEntreesAnalogie* entrees) const
{
    assert(plat::EstFilPrincipal());
    if (entrees != nullptr) entrees->Vide();
    if (monDebutNoeuds >= maTaille) return false;
    const std::size_t taille = maTaille - monDebutNoeuds;
    const std::uint8_t* noeuds = mesOctets + monDebutNoeuds;
    std::string_view mot(motEntier);
    // The root, child and sibling offsets all count from the first node, not from the start of the
    // file.
    std::uint64_t position = maRacine;
    std::string etiquette;
    // Every node takes two bytes at least: a longer walk has met a cycle.
    for (std::size_t pas = 0; pas <= taille / kTailleNoeudMin; ++pas) {
        if (position >= taille) return false;
        CurseurOctets c(noeuds, taille);
        c.Positionne(static_cast<std::size_t>(position));
        std::uint8_t drapeaux = 0;
        std::uint64_t enfant = 0, frere = 0;
        if (!bdx::LisOctetsUTF8(c, etiquette, c.DonneReste()) || !c.LisOctet(drapeaux)) return false;
        if ((drapeaux & kAvecEnfant) != 0 && !LisHuitOctets(c, enfant)) return false;
        if ((drapeaux & kAvecFrere) != 0 && !LisHuitOctets(c, frere)) return false;
        if (c.EstEnEchec()) return false;
        // The rest of the word is this label, so the search ends here either way: without
        // kFinDeMot the node is only a prefix shared by longer words.
        if (mot == etiquette) {
            if ((drapeaux & kFinDeMot) == 0) return false;
            // The cursor now stands after the flags and links, on the entries. Its position is
            // relative to the node area, hence the added start.
            if (!LisEntrees(monDebutNoeuds + static_cast<std::size_t>(c.DonnePosition()), maTaille, entrees)) {
                if (entrees != nullptr) entrees->Vide();
                return false;
            }
            return true;
        }
        // With "chat" left and the label "ch", "at" goes on to the child. An empty label also
        // matches and removes nothing. A label longer than what is left cannot match, so the
        // sibling is tried.
        if (mot.substr(0, etiquette.size()) == etiquette) {
            if ((drapeaux & kAvecEnfant) == 0) return false;
            mot.remove_prefix(etiquette.size());
            position = enfant;
        } else if ((drapeaux & kAvecFrere) != 0) {
            position = frere;
        } else {
            return false;
        }
    }
    return false;
}

bool IndexAnalogies::ChercheParTexte(const UniChaine& mot, bdx::ListeEntreesAnalogie* entrees) const
{
    return ChercheParTexte(std::string(mot.PreteCString(UniChaine::kCodageUTF8)), entrees);
}

int IndexAnalogies::CodeAffichage(int type)
{
    switch (type) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 4: return 7;
        case 5: return 5;
        case 10: return 6;
        case 11: return 4;
        default: return 0;
    }
}

void IndexAnalogies::DonneAnalogies(std::uint32_t noLexie, InterfaceAnalex& interface, ListeGroupes& sortie,
                                    bool avecNomsPropres, bool* nomPropre, std::uint64_t* total,
                                    std::uint64_t* nbNomsPropres)
{
    const FabriqueMot fabrique = [&interface](std::uint32_t no, Tas* tas) {
        return interface.CreeMotResultat(static_cast<std::int32_t>(no), 0, tas, 4);
    };
    DonneAnalogies(noLexie, fabrique, sortie, avecNomsPropres, nomPropre, total, nbNomsPropres);
}

void IndexAnalogies::DonneAnalogies(std::uint32_t noLexie, const FabriqueMot& fabrique, ListeGroupes& sortie,
                                    bool avecNomsPropres, bool* nomPropre, std::uint64_t* total,
                                    std::uint64_t* nbNomsPropres)
{
    if (nomPropre != nullptr) *nomPropre = false;
    bdx::ListeEntreesAnalogie entrees(bdx::kCapaciteEntreesAnalogie);
    if (!ChercheParNumero(noLexie, &entrees, total, nbNomsPropres)) return;

    // Ordered by lexeme number, which gives the output its order; several mentions by one lexeme
    // meet in one group.
    std::map<std::uint32_t, GroupeAnalogie> groupes;
    for (unsigned long i = 0; i < entrees.DonneTaille(); ++i) {
        const bdx::EntreeAnalogie& e = entrees[i];
        if (!bdx::EstTypeAnalogie(e.monType)) continue;
        GroupeAnalogie& groupe = groupes[e.monNoMot];
        // The record is made at the lexeme's first mention; later ones only add codes.
        if (!groupe.mot) {
            groupe.noLexie = e.monNoMot;
            groupe.mot.reset(fabrique(e.monNoMot, &monTas));
            // Needs the engine's reading, so it comes before leMot is cleared below.
            if (EstGentile(groupe.mot->leMot)) {
                const char* etiquette = DonneEtiquetteCategorie(kCategorieGentile, 0);  // «gent.»
                CopieEtiquette(groupe.mot->categorieMot, etiquette);
                CopieEtiquette(groupe.mot->categorieMotPourTri, etiquette);
            }
            // Set even when the group is left out of the output afterwards, so the caller can tell
            // that proper nouns exist.
            if (groupe.mot->noCateg == kCategorieNomPropre && nomPropre != nullptr) *nomPropre = true;
            // Cleared before the pool is emptied: a reading made on the pool would otherwise leave
            // a dangling pointer in a record that outlives it.
            groupe.mot->leMot = nullptr;
            monTas.Vide();
        }
        // Two mentions of type 4 with item number 2 leave the single pair (7, 2).
        groupe.codes.emplace(CodeAffichage(e.monType), e.monNumero);
    }
    for (auto& [no, groupe] : groupes) {
        if (groupe.mot->noCateg == kCategorieNomPropre && !avecNomsPropres) continue;  // deleted with the map
        sortie.push_back(std::move(groupe));
    }
}

IndexAnalogies* DonneIndexAnalogies()
{
    assert(plat::EstFilPrincipal());
    if (gIndex != nullptr) return gIndex;
    const std::string dossier = DonneDossierRessourcesFramework().CheminPOSIX();
    if (dossier.empty()) return nullptr;
    try {
        // Only a refused file becomes a null result; any other exception reaches the caller.
        gIndex = new IndexAnalogies(dossier + "/" + IndexAnalogies::kNomFichier);
    } catch (const bdx::exceptions::TableNonValide&) {
        gIndex = nullptr;
    }
    return gIndex;
}

bool CompteAnalogies(const IndexAnalogies* donnees, std::int32_t noLexie, bdx::ListeEntreesAnalogie* liste,
                     std::uint64_t* total, std::uint64_t* nbNomsPropres)
{
    if (liste != nullptr) liste->Vide();
    if (total != nullptr) *total = 0;
    if (nbNomsPropres != nullptr) *nbNomsPropres = 0;
    // Tested while still signed: -1 converted to unsigned would be looked up as 4294967295.
    if (donnees == nullptr || noLexie <= 0) return false;
    return donnees->ChercheParNumero(static_cast<std::uint32_t>(noLexie), liste, total, nbNomsPropres);
}

void LibereIndexAnalogies()
{
    delete gIndex;
    // Reset so that a later DonneIndexAnalogies opens the file again instead of returning the
    // deleted object.
    gIndex = nullptr;
}
