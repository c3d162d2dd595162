#include "engine/parse/EpitheteApresNom.h"

#include <cstdint>
#include <cstring>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

// An adjective joins a noun it agrees with: their gender masks and their
// number masks meet (an empty mask is open); a coordination of nouns takes
// a plural adjective only («une robe et une jupe noires»; in «une voiture
// rouge et une moto noire» the adjective is the last noun's). Without it the
// nearest noun took any adjective after it, and the agreement rules then
// reported a settled disagreement where the adjective agrees with another
// word («un système de fichiers temporaire», «une mise à niveau complète»).
bool SeRencontrent(uint16_t a, uint16_t b)
{
    return a == 0 || b == 0 || (a & b) != 0;
}

// A reading of the given category whose gender and number meet the masks.
struct Masques {
    uint16_t categorie;
    uint16_t genre;
    uint16_t nombre;
};
bool LectureQuiSAccorde(Mot* m, void* p)
{
    const auto* x = static_cast<const Masques*>(p);
    return m->DonneCategorie() == x->categorie && SeRencontrent(x->genre, m->DonneGenre()) &&
           SeRencontrent(x->nombre, m->DonneNombre());
}

// A reading of another category than the noun's, a verb apart (the
// determiner already reads «robe» and «voiture» as nouns).
bool LectureDAutreCategorie(Mot* m, void* p)
{
    return m->DonneCategorie() != *static_cast<const uint16_t*>(p) && !m->EstFormeVerbale();
}

// A reading that is neither a noun nor an adjective, or a verb form.
bool LectureNiNomNiAdjectif(Mot* m, void* /*p*/)
{
    return m->EstFormeVerbale() || (m->DonneCategorie() != 45 && m->DonneCategorie() != 51);
}

bool FormeVerbale(Mot* m, void* /*p*/)
{
    return m->EstFormeVerbale();
}

bool AutreQueVerbe(Mot* m, void* /*p*/)
{
    return !m->EstFormeVerbale();
}

bool NomOuAdjectif(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() == 45 || m->DonneCategorie() == 51;
}

// The plain case of an adjective after its noun, d being the noun's
// determiner: the noun heads its own group and the adjective comes right
// after it, so no other noun stands between them to take it.
bool CasSimple(SArbre* tete, SArbre* dependant, const Mot* d)
{
    if (d == nullptr || dependant->DonneDebut() != tete->DonneFin() || dependant->EstCoordination() ||
        tete->DonneNoyau() == nullptr || dependant->DonneNoyau() == nullptr)
        return false;
    // After «de», «du» or «des» the group may be the complement of a noun
    // before it («un système de fichiers temporaire»), which the adjective
    // may qualify: at the head of the sentence only.
    // «des» right after a word read as nothing but a verb opens the verb's
    // object or complement: no noun before it may take the adjective («Il
    // crée des liens physique»).
    const bool desApresVerbe = d->EstForme("des") && d->ChercheMotPrecedent(&FormeVerbale, nullptr) != nullptr &&
                               d->ChercheMotPrecedent(&AutreQueVerbe, nullptr) == nullptr;
    if (d->DonneDebut() > 0 && !desApresVerbe &&
        (d->EstForme("de") || d->EstForme("du") || d->EstForme("des") || d->EstForme("d’") || d->EstForme("d'")))
        return false;
    // Only a plain case: an adjective without a hyphen («multi-utilisateurs»
    // keeps its own number), that ends the group, after a word read as
    // nothing but a noun («la plus stricte»).
    const Mot* a = dependant->DonneNoyau();
    const Mot* n = tete->DonneNoyau();
    const char* forme = a->DonneForme();
    if (forme == nullptr || std::strchr(forme, '-') != nullptr) return false;
    if (a->ChercheMotSuivant(&NomOuAdjectif, nullptr) != nullptr) return false;
    uint16_t categorieNom = n->DonneCategorie();
    if (tete->AAutreLectureMemeEtendue(&LectureDAutreCategorie, &categorieNom)) return false;
    // After such a «des» the adjective must read as a noun or an adjective
    // only: not a present participle nor an adverb («des rapports venant de …», «des
    // informations même si …»).
    return !desApresVerbe || !dependant->AAutreLectureMemeEtendue(&LectureNiNomNiAdjectif, nullptr);
}

// The plain case of an epithet that disagrees with its noun: when no
// reading of either word agrees with the other, the adjective is taken and
// the agreement rules correct it («une robe blanc»); a reading that agrees
// makes its own pair.
bool DesaccordACorriger(SArbre* tete, SArbre* dependant, const Mot* d)
{
    if (!CasSimple(tete, dependant, d)) return false;
    Masques adjectif{dependant->DonneNoyau()->DonneCategorie(), tete->DonneGenre(), tete->DonneNombre()};
    if (dependant->AAutreLectureMemeEtendue(&LectureQuiSAccorde, &adjectif)) return false;
    Masques nom{tete->DonneNoyau()->DonneCategorie(), dependant->DonneGenre(), dependant->DonneNombre()};
    return !tete->AAutreLectureMemeEtendue(&LectureQuiSAccorde, &nom);
}

bool SAccordent(SArbre* tete, SArbre* dependant, bool coordination)
{
    const uint16_t nombre = coordination ? 2 : tete->DonneNombre();
    return SeRencontrent(tete->DonneGenre(), dependant->DonneGenre()) &&
           SeRencontrent(nombre, dependant->DonneNombre());
}

bool DeCategorie(Mot* m, void* p)
{
    return m->DonneCategorie() == *static_cast<const uint16_t*>(p);
}

// A reading other than the sentence's final punctuation.
bool AutreQuePonctuationFinale(Mot* m, void* /*p*/)
{
    return !m->EstForme(".") && !m->EstForme("!") && !m->EstForme("?");
}

// The plain case of an epithet that agrees with a noun whose determiner,
// right before it, disagrees with it and with every reading of the noun:
// the agreement rules correct the noun («la voitures» gets «voiture»), and
// with it the epithet that follows it («rouges» gets «rouge»), as once the
// determiner is attached. Only for a group that ends the sentence: a verb
// after it that agrees with the noun and the epithet says the determiner
// may be the error («Un paramètres spéciaux sont utilisés»), and the
// noun's correction would go on to the epithet and the verb.
bool EpitheteDUnNomACorriger(SArbre* nom, SArbre* adjectif)
{
    uint16_t categorieDeterminant = 53;
    const Mot* d = nom->ChercheMotPrecedent(&DeCategorie, &categorieDeterminant);
    if (d == nullptr || nom->DonneNoyau() == nullptr || adjectif->DonneNoyau() == nullptr) return false;
    if (adjectif->DonneNoyau()->ChercheMotSuivant(&AutreQuePonctuationFinale, nullptr) != nullptr) return false;
    Masques determinant{53, nom->DonneGenre(), nom->DonneNombre()};
    if (nom->ChercheMotPrecedent(&LectureQuiSAccorde, &determinant) != nullptr) return false;
    Masques lecture{nom->DonneNoyau()->DonneCategorie(), d->DonneGenre(), d->DonneNombre()};
    if (nom->AAutreLectureMemeEtendue(&LectureQuiSAccorde, &lecture)) return false;
    return CasSimple(nom, adjectif, d);
}

}  // namespace

bool EpitheteAdmiseApresNom(SArbre* nom, SArbre* adjectif)
{
    if (nom == nullptr || adjectif == nullptr) return false;
    const bool coordination = dynamic_cast<Coordonnant*>(nom) != nullptr;
    if (SAccordent(nom, adjectif, coordination)) return true;
    if (coordination || !nom->ADeterminant()) return false;
    SArbre* determinant = nom->DonneFilsDeFonction(fonction::determinant);
    return determinant != nullptr && DesaccordACorriger(nom, adjectif, determinant->DonneNoyau());
}

bool EpitheteEnDesaccordAvantDeterminant(SArbre* nom, SArbre* adjectif)
{
    if (nom == nullptr || adjectif == nullptr || nom->ADeterminant() || dynamic_cast<Coordonnant*>(nom) != nullptr)
        return false;
    if (SAccordent(nom, adjectif, false)) return EpitheteDUnNomACorriger(nom, adjectif);
    // The determiner right before the noun, one that agrees with it: a noun
    // without one has no number of its own («sauf cas spécifiques»), and
    // one that disagrees takes the noun alone, the agreement rules
    // correcting that pair («un liens physiques»).
    Masques determinant{53, nom->DonneGenre(), nom->DonneNombre()};
    return DesaccordACorriger(nom, adjectif, nom->ChercheMotPrecedent(&LectureQuiSAccorde, &determinant));
}
