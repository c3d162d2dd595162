#include "engine/diagnostics/FiltreDetections.h"

#include "base/bytes/ComparaisonsPliees.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/ConditionsFiltre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typMessageDetection.h"

namespace {

// The placeholder lexemes of unknown words presumed an adjective, an
// adverb, a noun, a proper noun or a place name (known lexemes).
constexpr uint16_t kLexiesPresumees[] = {9, 10, 11, 12, 13, 14, 15, 16, 19, 20};

bool EstLexiePresumee(const Mot* mot)
{
    if (mot == nullptr) return false;
    const int32_t* table = DonneTableLexiesConnues();
    for (const uint16_t k : kLexiesPresumees)
        // An entry the table leaves at 0 names no lexeme.
        if (table != nullptr && table[k] != 0 && mot->EstLexie(k)) return true;
    return false;
}

struct Collecte {
    ListeNoeudsFiltre* liste;
    CellulePhrase* cellule;
};

void VisiteCollecte(void* donnee, SArbre* noeud, SArbre* parent, uint16_t fonction, uint16_t fonctionParent)
{
    auto* c = static_cast<Collecte*>(donnee);
    c->liste->AjouteEntree(c->cellule, noeud, parent, fonction, fonctionParent);
}

float Proportion(int32_t nombre, int32_t total)
{
    return total > 0 ? static_cast<float>(nombre) / static_cast<float>(total) : 0.0f;
}

bool EstPrepositionOuAuxiliaireAvoir(Mot* mot, void*)
{
    return mot != nullptr && (mot->DonneCategorie() == 5 || MotEstAuxiliaireAvoir(mot));
}

// The test of one filtered number on the node N (entry E).
bool TesteNumero(int numero, SArbre* n, const typLien* lien, const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    Mot* mot = n->DonneNoyau();
    SArbre* noeudLien = lien != nullptr && lien->monNoeud != nullptr ? lien->monNoeud : n;
    const uint16_t fonctionLien = lien != nullptr ? lien->maFonction : 0;
    if (numero >= 48 && numero <= 51) {
        SArbre* sujet = n->DonneFilsGaucheDeFonction(fonction::sujet);
        if (sujet != nullptr && sujet->DonneCategorie() == 113) return true;
        return ConditionFiltreSujet(e, s);
    }
    if (numero >= 55 && numero <= 64) {
        SArbre* auxiliaire = n->DonneFilsGaucheDeFonction(fonction::auxiliaire);
        if (mot != nullptr && mot->DonneCategorie() == 205 && auxiliaire != nullptr &&
            auxiliaire->DonneNoyau() != nullptr && auxiliaire->DonneNoyau()->EstLexie(lexie::avoir)) {
            SArbre* complement = n->DonneFilsDroitDeFonction(fonction::objetDirect);
            if (complement != nullptr && complement->EstVerbe() && mot->ATrait(1276)) return true;
            if (n->DonneCategorie() == 493) return true;
        }
        return ConditionFiltreParticipe(e, s);
    }
    if (numero == 71 || numero == 72) {
        const Mot* motLien = noeudLien->DonneNoyau();
        if (motLien != nullptr && motLien->DonneCategorie() == 51 && motLien->ATraitSemantique(1547)) return true;
        if (fonctionLien == 15 || fonctionLien == 192) return true;
        return ConditionFiltreAdjectif(e, s);
    }
    if (numero == 131) return ConditionFiltre131(e, s);
    if (numero == 134) return ConditionFiltre134(e, s);
    if (numero == 140) return ConditionFiltre140(e, s);
    if (numero == 145 || numero == 146) {
        if (mot != nullptr && mot->ChercheMotPrecedent(EstPrepositionOuAuxiliaireAvoir, nullptr) != nullptr)
            return true;
        return ConditionFiltreCategorie(e, s);
    }
    if (numero == 301) {
        if (NoyauEstLexie787_291_314OuATrait1062(noeudLien)) return true;
        return ConditionFiltre301(e, s);
    }
    return true;
}

}  // namespace

float CalculeStatistiquesArbre(SArbre* racine, ListeNoeudsFiltre* liste, CellulePhrase* cellule, const uint8_t* facteur)
{
    if (racine == nullptr || liste == nullptr) return 0.0f;
    // 1. One entry per node, in pre-order.
    Collecte collecte{liste, cellule};
    racine->CollecteNoeuds(VisiteCollecte, &collecte);
    // 2.
    liste->TrieRapide(CompareNoeudsFiltre);
    // 3. Ranks, neighbours and counts.
    const int32_t entrees = liste->Grandeur;
    int32_t avecDetections = 0;
    int32_t presumes = 0;
    typNoeudFiltre* precedent = nullptr;
    int32_t i = 0;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant, ++i) {
        auto* e = static_cast<typNoeudFiltre*>(c->donnee);
        SArbre* n = e->monNoeud;
        Mot* mot = n != nullptr ? n->DonneNoyau() : nullptr;
        if (mot != nullptr && mot->CompteDetections(false) > 0) ++avecDetections;
        if (EstLexiePresumee(mot)) ++presumes;
        e->monRang = i;
        e->monRangRelatif = Proportion(i, entrees);
        if (n == nullptr || n->EstCoordination()) continue;
        if (precedent != nullptr) {
            precedent->monSuivant = n;
            precedent->maFonctionSuivant = e->maFonction;
            e->monPrecedent = precedent->monNoeud;
            e->maFonctionPrecedent = precedent->maFonction;
        }
        precedent = e;
    }
    // 4.
    liste->monNombreEntrees = entrees;
    int32_t fonction1 = 0;
    liste->monNombreNoeuds = racine->CompteNoeuds(&fonction1);
    liste->monNombreFonction1 = fonction1;
    liste->maProportionFonction1 = Proportion(fonction1, liste->monNombreNoeuds);
    liste->monNombreAvecDetections = avecDetections;
    liste->maProportionAvecDetections = Proportion(avecDetections, entrees);
    liste->monNombrePresumes = presumes;
    liste->maProportionPresumes = Proportion(presumes, entrees);
    const uint32_t f = facteur != nullptr ? *facteur : 128u;
    liste->monPoidsRacine = static_cast<int32_t>(((racine->DonnePoids() * f) / 128u) & 0xFFu);
    liste->maRacine = racine;
    return liste->maProportionPresumes;
}

namespace {

// The node has a head whose tokens can be read: a head word, or the
// conjuncts of a coordination.
bool ANoyau(SArbre* n)
{
    return n != nullptr && (n->DonneNoyau() != nullptr || n->EstCoordination());
}

}  // namespace

int CompareNoeudsFiltre(void* a, void* b)
{
    const auto* ea = static_cast<const typNoeudFiltre*>(a);
    const auto* eb = static_cast<const typNoeudFiltre*>(b);
    SArbre* na = ea->monNoeud;
    SArbre* nb = eb->monNoeud;
    if (ANoyau(na) && ANoyau(nb)) {
        const int debutA = na->DonneDebutNoyau();
        const int debutB = nb->DonneDebutNoyau();
        if (debutA != debutB) return debutA < debutB ? -1 : 1;
        const bool coordA = na->EstCoordination();
        const bool coordB = nb->EstCoordination();
        if (coordA != coordB) return coordA ? -1 : 1;
        const int finA = na->DonneFinNoyau();
        const int finB = nb->DonneFinNoyau();
        if (finA != finB) return coordA ? (finA > finB ? -1 : 1) : (finA < finB ? -1 : 1);
    }
    if (ea->monOrdreCreation != eb->monOrdreCreation) return ea->monOrdreCreation < eb->monOrdreCreation ? -1 : 1;
    return 0;
}

bool EntreeEstDuNoeud(void* entree, void* noeud)
{
    return entree != nullptr && static_cast<const typNoeudFiltre*>(entree)->monNoeud == noeud;
}

bool AuxiliaireSuitDeTrois(const ListeNoeudsFiltre* liste, const typNoeudFiltre* entree)
{
    if (liste == nullptr || entree == nullptr) return false;
    const Cellule* c = liste->Debut;
    while (c != nullptr && c->donnee != entree) c = c->suivant;
    if (c == nullptr) return false;
    c = c->suivant;
    for (int k = 0; k < 3 && c != nullptr; ++k, c = c->suivant) {
        const SArbre* n = static_cast<const typNoeudFiltre*>(c->donnee)->monNoeud;
        const Mot* mot = n != nullptr ? n->DonneNoyau() : nullptr;
        if (mot != nullptr && mot->DonneCategorie() == 206) return true;
    }
    return false;
}

namespace {

// The head word's tokens [debut, fin) when they lie in the cell.
bool JetonsDuNoyau(SArbre* noeud, const CellulePhrase* cellule, int* debut, int* fin)
{
    if (!ANoyau(noeud) || cellule == nullptr || cellule->mesJetons == nullptr) return false;
    *debut = noeud->DonneDebutNoyau();
    *fin = noeud->DonneFinNoyau();
    return *debut >= 0 && *fin > *debut && *fin <= cellule->monNbJetons;
}

}  // namespace

int32_t LongueurTexteNoyau(SArbre* noeud, const CellulePhrase* cellule)
{
    int debut = 0;
    int fin = 0;
    if (!JetonsDuNoyau(noeud, cellule, &debut, &fin)) return 0;
    const int32_t bout = cellule->DonneDecalageJeton(fin - 1, false);
    return bout >= 0 ? bout - cellule->mesJetons[debut].debut : 0;
}

int32_t PoidsDuNoeud(const ListeNoeudsFiltre* liste, SArbre* noeud)
{
    if (noeud == nullptr) return 0;
    if (liste != nullptr && noeud == liste->maRacine) return liste->monPoidsRacine;
    return noeud->DonnePoids();
}

bool EstNoyauComparable(SArbre* noeud)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return mot != nullptr && mot->EstMarqueF() && !mot->AIndicateurs(0x40000);
}

int32_t CompareFormeEtTexte(SArbre* noeud, const CellulePhrase* cellule)
{
    // 1.
    if (!EstNoyauComparable(noeud)) return 0;
    const Mot* mot = noeud->DonneNoyau();
    // 2. The text of the head word's tokens, read in place.
    int debut = 0;
    int fin = 0;
    if (!JetonsDuNoyau(noeud, cellule, &debut, &fin) || cellule->monTexte == nullptr) return 0;
    const int32_t depart = cellule->mesJetons[debut].debut;
    const int32_t bout = cellule->DonneDecalageJeton(fin - 1, false);
    if (depart < 0 || bout < depart || bout > cellule->maLongueur) return 0;
    const int32_t resultat =
        DecritDifferences(mot->DonneForme(), -1, cellule->monTexte + depart, bout - depart, nullptr, nullptr, nullptr);
    if (resultat != 0) return resultat;
    // 3. The spaces after the word that the reading records.
    const uint8_t nombre = mot->DonneCodeFormeB();
    const uint8_t sorte = mot->DonneCodeFormeA();
    if (nombre == 0 && sorte == 0) return 0;
    const JetonPhrase& dernier = cellule->mesJetons[fin - 1];
    if (nombre != 3 && nombre != dernier.espacesApres) return 0x4000;
    if (sorte != ((dernier.espacement >> 5) & 3)) return 0x4000;
    return 0;
}

bool EstNumeroFiltre(int numero)
{
    return (numero >= 48 && numero <= 51) || (numero >= 55 && numero <= 64) || numero == 71 || numero == 72 ||
           numero == 131 || numero == 134 || numero == 140 || numero == 145 || numero == 146 || numero == 301;
}

bool DetectionsDuNoeudSontRetenues(SArbre* noeud, const typLien* lien, const Liste* messages, ListeNoeudsFiltre* liste)
{
    return DetectionsDuNoeudSontRetenuesSelon(noeud, lien, messages, liste, TableInfoDetections);
}

bool DetectionsDuNoeudSontRetenuesSelon(SArbre* noeud, const typLien* lien, const Liste* messages,
                                        ListeNoeudsFiltre* liste,
                                        const std::array<InfoTypeDetection, kNbTypesDetection>& table)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr || messages == nullptr || liste == nullptr) return true;
    // 1. Up to the first filtered number, a grave detection of kind 1 keeps
    // the whole node.
    bool filtre = false;
    for (const Cellule* c = messages->Debut; c != nullptr && !filtre; c = c->suivant) {
        const auto* m = static_cast<const typMessageDetection*>(c->donnee);
        if (m == nullptr) continue;
        const int numero = m->monNoMessage;
        if (numero < 1 || numero >= kNbTypesDetection) continue;
        if (EstNumeroFiltre(numero)) {
            filtre = true;
        } else if (m->maGravite == 2) {
            const InfoTypeDetection& ligne = table[static_cast<std::size_t>(numero)];
            if (ligne.maSorte == 1 && ligne.monOctetApresSorte != 1) return true;
        }
    }
    if (!filtre) return true;
    // 2.
    auto* e = static_cast<typNoeudFiltre*>(liste->TrouvePremier(EntreeEstDuNoeud, noeud));
    if (e == nullptr) return true;
    // 3. Every filtered message's test.
    for (const Cellule* c = messages->Debut; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMessageDetection*>(c->donnee);
        if (m == nullptr || !EstNumeroFiltre(m->monNoMessage)) continue;
        if (!TesteNumero(m->monNoMessage, noeud, lien, e, liste)) return false;
    }
    return true;
}
