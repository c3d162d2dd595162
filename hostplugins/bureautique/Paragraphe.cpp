/*
 * Splits a host paragraph into portions laid end to end and answers position queries by delegating
 * to the portion concerned. Lis must run before any query, since construction stores only the host
 * element and leaves an empty range. Relis rebuilds from the same start, while Decale moves the
 * bounds and the portions together so that they stay contiguous.
 */
#include "hostplugins/bureautique/Paragraphe.h"

#include <atomic>

#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

namespace {
// Portions are numbered across the process, never reset: the numbers
// order the portions of one paragraph.
std::atomic<std::int32_t> gCompteurPortions{0};
}  // namespace

Paragraphe::Paragraphe(const uno::Any& element, std::int32_t debut_, std::int32_t numero)
    : monElement(element), debut(debut_), fin(debut_), monNumero(numero)
{}

Paragraphe::~Paragraphe() = default;

void Paragraphe::Lis()
{
    fin = debut;
    mesPortionsEnumerees = bur::Enumere(Reference<uno::XInterface>(monElement, UNO_QUERY), monAccesPortions);
    std::int32_t p = debut;
    while (mesPortionsEnumerees->hasMoreElements()) {
        auto portion = std::make_unique<Portion>(mesPortionsEnumerees->nextElement(), p, gCompteurPortions++);
        // Each portion's length sets the next start: from debut 10, portions of 3, 0 and 4 units
        // start at 10, 13 and 13, and p ends at 17.
        p += portion->Fin() - portion->Debut();
        mesPortions.push_back(std::move(portion));
    }
    bur::PrendsBornes(mesPortions, debut, fin);
}

void Paragraphe::Relis(const uno::Any& element)
{
    // Lis appends without clearing, so the old portions must go first or they would remain ahead
    // of the new ones.
    mesPortions.clear();
    monElement = element;
    Lis();
}

void Paragraphe::Decale(std::int32_t delta)
{
    debut += delta;
    fin += delta;
    for (auto& portion : mesPortions) portion->Decale(delta);
}

std::int32_t Paragraphe::DonnePosFinBoite(std::int32_t)
{
    return -1;
}

Portion* Paragraphe::PortionTrouvee(std::int32_t p, bool pourDebut) const
{
    return bur::PieceTrouvee(mesPortions, p, pourDebut);
}

Reference<text::XTextRange> Paragraphe::DonnePlageA(std::int32_t p, bool pourDebut)
{
    Portion* portion = PortionTrouvee(p, pourDebut);
    return portion != nullptr ? portion->DonnePlageA(p) : nullptr;
}

Reference<text::XTextCursor> Paragraphe::DonneCurseur(std::int32_t p, bool pourDebut)
{
    Portion* portion = PortionTrouvee(p, pourDebut);
    return portion != nullptr ? portion->DonneCurseur() : nullptr;
}

void Paragraphe::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b)
{
    if (debut == fin) return;
    bur::AjouteTexteEntre(mesPortions, s, a, b, debut, fin);
}

std::int32_t Paragraphe::DonnePosition(const Reference<text::XTextRange>& r)
{
    // Portions are asked in order and the first non-negative answer wins; -1 means that none of
    // them recognised the range.
    for (auto& portion : mesPortions) {
        const std::int32_t position = portion->DonnePosition(r);
        if (position >= 0) return position;
    }
    return -1;
}

bool Paragraphe::InsereNote(std::int32_t, const Reference<text::XFootnote>&, std::int32_t&, NoteDeBasDePage**)
{
    // The refusal leaves the output parameters untouched, so callers must test the result before
    // reading them.
    return false;
}

bool Paragraphe::InsereCadre(std::int32_t, const Reference<text::XTextFrame>&, std::int32_t&)
{
    return false;
}

void Paragraphe::Affiche(int profondeur) const
{
    if (!bur::JournalActif()) return;
    bur::Journal(profondeur, "Paragraphe (" + std::to_string(monNumero) + ") : debut = " + std::to_string(debut) +
                                 " : fin = " + std::to_string(fin));
    for (auto& portion : mesPortions) portion->Affiche(profondeur + 1);
}
