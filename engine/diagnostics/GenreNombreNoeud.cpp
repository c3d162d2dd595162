#include "engine/diagnostics/GenreNombreNoeud.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/GenreNombrePremierParcours.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsGenreNombre.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations of the node under their names here: SArbre::FixeGenreAccord
// and FixeNombreAccord are SArbre::ImposeGenreOctet and ImposeNombreOctet,
// SArbre::DonneGenreAccord and DonneNombreAccord are SArbre::DonneGenreOctet
// and DonneNombreOctet, bit 0x400 of the packed category field is
// SArbre::ADeterminant, the second category field is
// SArbre::DonneCategorieAnterieure, SArbre::AccordeEnGenre and AccordeEnNombre
// are those of the agreement settlement (AccordNoeuds.h); Mot::ALectureDeCategorie
// is Mot::ExisteAutreLectureDeCategorie. The node tests under their names
// here: DonneSujetDuVerbe is DonneSujetEffectif, DonneGenreSujetOuInfinitif is
// DonneGenreSujet, DonneNomSourceDuGenre is NomAvecComplement40Determine1066,
// DonneComplementDAccord is EstQuantiteAvecComplement.

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

// Which determiner's gender wins over the noun's, and which plural
// determiners make a countable noun plural, are decided by tests that the
// rules do not have yet: until then neither applies.
bool GenreDuDeterminantPrevaut(SArbre* /*noeud*/, SArbre* /*determinant*/)
{
    return false;
}
bool EstSourceNombreNomNombrable(SArbre* /*noeud*/)
{
    return false;
}

// A gender or a number written in the imposing way: on the tree as the
// agreement value, or into the caller's outputs.
class Ecriture {
public:
    Ecriture(SArbre* noeud, bool impose, uint8_t* genre, uint8_t* nombre)
        : monNoeud(noeud), monImpose(impose), monGenre(genre), monNombre(nombre)
    {}
    void Genre(uint16_t g) const
    {
        const auto v = static_cast<uint8_t>(g);
        if (monImpose)
            monNoeud->ImposeGenreOctet(v);
        else if (monGenre != nullptr)
            *monGenre = v;
    }
    void Nombre(uint16_t n) const
    {
        const auto v = static_cast<uint8_t>(n);
        if (monImpose)
            monNoeud->ImposeNombreOctet(v);
        else if (monNombre != nullptr)
            *monNombre = v;
    }
    // Both: the number left open, the gender as it is.
    void LesDeux() const { Nombre(3); }

private:
    SArbre* monNoeud;
    bool monImpose;
    uint8_t* monGenre;
    uint8_t* monNombre;
};

void EtablisVerbe(const typCadreNoeud* lien, SArbre* n)
{
    const uint16_t modes = n->DonneModes();
    if (EstVerbalInfinitifOuCategorieArbre456_464_469_494(n) || modes == 32) {
        if (modes == 16 || modes == 32) {
            n->ImposeGenreOctet(3);
            n->ImposeNombreOctet(3);
        } else {
            n->ImposeGenreOctet(static_cast<uint8_t>(DonneGenreSujet(n)));
            n->ImposeNombreOctet(1);
        }
        return;
    }
    if (modes != 8) return;
    // The implied subject of an imperative: its settings as if it were
    // written, then the agreement of an explicit subject.
    const CheminParcours chemin(lien);
    SArbre* sujet = DonneSujetEffectif(chemin.DonneMaillon());
    if (n->DonnePersonnes() == 2 && n->DonneNombre() == 1)
        AppliqueReglageGenreTu(lien);
    else if (n->DonnePersonnes() == 2)
        AppliqueReglagesVous(lien);
    else
        AppliqueReglagesNous(lien);
    if (sujet != nullptr && sujet != n && sujet->DonneNoyau() != nullptr && n->DonneGenreOctet() == 3 &&
        (n->DonneNombreOctet() == 3 || n->DonneNombre() == 1)) {
        n->ImposeGenreOctet(sujet->DonneGenreOctet());
        n->ImposeNombreOctet(sujet->DonneNombreOctet());
    }
}

// The number and gender taken from a source node (a child of function 184 or
// the determiner of a noun of measure).
void EtablisDepuisSource(SArbre* n, Mot* tete, SArbre* source, const Ecriture& ecrire)
{
    const uint16_t nombreSource = source->DonneNombre();
    if (nombreSource == 3) {
        ecrire.Nombre(FilsDroit(source, fonction::partieDeLocution) != nullptr && ATrait(source, 1081) ? 2 : 3);
    } else {
        ecrire.Nombre(nombreSource);
    }
    SArbre* c = FilsGauche(n, 138);
    if (c != nullptr && c->DonneNoyau() == nullptr) c = nullptr;
    if (tete->ExisteAutreLectureDeCategorie(76) || c == nullptr || c->DonneGenre() == 3) {
        if (source->DonneGenre() != 3) ecrire.Genre(source->DonneGenre());
    } else if (nombreSource == 1) {
        ecrire.Genre(c->DonneGenre());
    }
}

void EtablisNonVerbe(const typCadreNoeud* lien, SArbre* n, bool impose, const Ecriture& ecrire, uint8_t* genre,
                     uint8_t* nombre)
{
    Mot* h = n->DonneNoyau();
    if (NoyauEstLexie506Ou356(n) || (h->DonneCategorie() == 69 && h->AMarqueForme1())) {
        ecrire.LesDeux();
        return;
    }
    if (h->EstLexie(lexie::unNombre)) {
        if (n->ADeterminant() || n->DonneIntroducteur() != nullptr) return;
        ecrire.Nombre(1);
        if (impose) n->ImposeNombre(1);
        return;
    }
    const uint16_t k = n->DonneCategorie();
    if (k == 276 || (k == 374 && n->DonneCategorieAnterieure() == 276)) {
        if (h->DonneCategorie() < 42 || h->DonneCategorie() > 150) return;
        if (impose) {
            n->ImposeNombreOctet(1);
            n->ImposeGenreOctet(3);
            n->ImposePersonne(4);
        } else {
            if (nombre != nullptr) *nombre = 1;
            if (genre != nullptr) *genre = 3;
        }
        return;
    }
    if (SArbre* e = n->DonneFilsDeFonction(fonction::montant); e != nullptr && e->DonneNoyau() != nullptr) {
        EtablisDepuisSource(n, h, e, ecrire);
        return;
    }
    if (EstSourceNombreNomNombrable(n)) {
        if (h->ATrait(1198) || FilsDroit(n, 137) != nullptr || FilsDroit(n, 85) != nullptr ||
            FilsDroit(n, 87) != nullptr)
            ecrire.Nombre(2);
        else
            ecrire.LesDeux();
        return;
    }
    SArbre* d = FilsGauche(n, fonction::determinant);
    if (d != nullptr && d->DonneNoyau() == nullptr) d = nullptr;
    if (d != nullptr && EstNom45ATrait1703Ou2084AvecFilsGauche197(n)) {
        EtablisDepuisSource(n, h, d, ecrire);
        return;
    }
    if (d != nullptr && GenreDuDeterminantPrevaut(n, d)) {
        ecrire.Genre(d->DonneGenre());
        return;
    }
    if (EstNomPropreFemininApresMasculin(n, d)) {
        ecrire.Genre(1);
        return;
    }
    if (d != nullptr && NoyauEstNom45ATrait1336(n) && FilsGauche(n, fonction::quantifieur) != nullptr) {
        if (d->DonneNombre() != 3)
            ecrire.Nombre(d->DonneNombre());
        else if (FilsDroit(d, fonction::partieDeLocution) != nullptr && ATrait(d, 1081))
            ecrire.Nombre(2);
        else
            ecrire.LesDeux();
        return;
    }
    SArbre* source = nullptr;
    if (NomAvecComplement40Determine1066(n, &source)) {
        if (source != nullptr && source->DonneNoyau() != nullptr) ecrire.Genre(source->DonneGenre());
        return;
    }
    if (h->ATraitSemantique(1711)) {
        SArbre* q = FilsGauche(n, fonction::quantifieur);
        bool force = false;
        if (lien->maFonction == fonction::sujet && d != nullptr && q != nullptr &&
            DonneServicesReglesPhrase().DeterminantCardinalPluriel(d, q, force) && force)
            ecrire.Nombre(2);
        return;
    }
    // A quantity whose complement carries the agreement (applied only when
    // imposing: in computing mode the tree is left as it is).
    SArbre* complement = nullptr;
    bool sansComplement = false;
    if (!EstQuantiteAvecComplement(n, &complement, &sansComplement, impose, true)) return;
    const uint16_t nombreNoeud = n->DonneNombre();
    if (complement == nullptr || complement->DonneNoyau() == nullptr) {
        const uint8_t nouveau = nombreNoeud == 2 ? 2 : 3;
        if (impose) {
            n->ImposeNombreOctet(nouveau);
            n->ImposeGenreOctet(3);
        } else {
            if (genre != nullptr) *genre = 3;
            if (nombre != nullptr) *nombre = nouveau;
        }
        return;
    }
    ecrire.Genre(n->DonneGenre() == complement->DonneGenre() ? n->DonneGenre() : 3);
    // A number that disagrees with the complement's is left open.
    if (nombreNoeud == complement->DonneNombre())
        ecrire.Nombre(nombreNoeud);
    else
        ecrire.LesDeux();
}

// The gender setting of «tu», «vous» or «nous» on the link's node.
void AppliqueReglageGenre(SArbre* n, uint8_t reglage)
{
    if (reglage == 2 || reglage == 3) {
        const uint8_t g = reglage == 2 ? 2 : 1;
        if (n->EstVerbe())
            n->ImposeGenreOctet(g);
        else
            AccordeEnGenre(n, g, false);
        n->DonneNoyau()->MetsIndicateurs(4, true);
    } else if (n->EstVerbe()) {
        n->ImposeGenreOctet(3);
    }
}

// A «-même(s)» form that contradicts the settings: its number corrected,
// then explained.
void CorrigeNombreMeme(SArbre* n, uint8_t nombre, void (*compose)(typContexte&), const ValeursDetection& valeurs)
{
    AccordeEnNombre(n, nombre, false);
    typContexte contexte;
    compose(contexte);
    SignaleAvecValeurs(n, valeurs, contexte);
}

SArbre* NoeudAvecNoyau(const typCadreNoeud* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    return n != nullptr && n->DonneNoyau() != nullptr ? n : nullptr;
}

}  // namespace

void EtablisGenreNombreNoeud(const typCadreNoeud* lien, bool impose, uint8_t* genre, uint8_t* nombre)
{
    SArbre* n = NoeudAvecNoyau(lien);
    if (n == nullptr) return;
    if (n->EstVerbe()) {
        if (impose) EtablisVerbe(lien, n);
        return;
    }
    EtablisNonVerbe(lien, n, impose, Ecriture(n, impose, genre, nombre), genre, nombre);
}

void AppliqueReglageGenreJe(const typCadreNoeud* lien)
{
    SArbre* n = NoeudAvecNoyau(lien);
    if (n == nullptr) return;
    const uint8_t v = DonneReglagesPredicats().pronoms.genreJe;
    if (v != 2 && v != 3) return;
    AccordeEnGenre(n, v == 2 ? 2 : 1, false);
    n->DonneNoyau()->MetsIndicateurs(4, true);
}

void AppliqueReglageGenreTu(const typCadreNoeud* lien)
{
    SArbre* n = NoeudAvecNoyau(lien);
    if (n == nullptr) return;
    AppliqueReglageGenre(n, DonneReglagesPredicats().pronoms.genreTu);
}

void AppliqueReglagesVous(const typCadreNoeud* lien)
{
    SArbre* n = NoeudAvecNoyau(lien);
    if (n == nullptr) return;
    const _Pronoms& reglages = DonneReglagesPredicats().pronoms;
    AppliqueReglageGenre(n, reglages.genreVous);
    const uint8_t v = reglages.nombreVous;
    if (n->DonneNoyau()->EstLexie(lexie::vousMeme)) {
        if (v == 1 && n->DonneNombre() == 2)
            CorrigeNombreMeme(n, 1, &ComposeVousMemeSingulier, kVousMemeSingulier);
        else if (v == 2 && n->DonneNombre() == 1)
            CorrigeNombreMeme(n, 2, &ComposeVousMemesPluriel, kVousMemesPluriel);
        return;
    }
    if (!n->EstVerbe()) n->ImposeNombre(2);
    if (v == 1 || v == 2) {
        n->ImposeNombreOctet(v);
        n->DonneNoyau()->MetsIndicateurs(8, true);
    } else if (n->EstVerbe()) {
        n->ImposeNombreOctet(3);
    }
}

void AppliqueReglagesNous(const typCadreNoeud* lien)
{
    SArbre* n = NoeudAvecNoyau(lien);
    if (n == nullptr) return;
    const _Pronoms& reglages = DonneReglagesPredicats().pronoms;
    AppliqueReglageGenre(n, reglages.genreNous);
    const uint8_t v = reglages.nombreNous;
    if (n->DonneNoyau()->EstLexie(lexie::nousMeme)) {
        if (v == 1 && n->DonneNombre() == 2)
            CorrigeNombreMeme(n, 1, &ComposeNousMemeSingulier, kNousMemeSingulier);
        else if (v != 1 && n->DonneNombre() == 1)
            CorrigeNombreMeme(n, 2, &ComposeNousMemesPluriel, kNousMemesPluriel);
        return;
    }
    if (v == 1) {
        n->ImposeNombreOctet(1);
        n->DonneNoyau()->MetsIndicateurs(8, true);
    }
}
