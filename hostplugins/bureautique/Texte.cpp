#include "hostplugins/bureautique/Texte.h"

#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/text/XTextContent.hpp>

#include "hostplugins/bureautique/CadreTexte.h"
#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/NoteDeBasDePage.h"
#include "hostplugins/bureautique/Positions.h"
#include "hostplugins/bureautique/Tableau.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

Texte::Texte(const Reference<text::XText>& texteHote, std::int32_t debut_)
    : debut(debut_), fin(debut_), monTexteHote(texteHote)
{
    try {
        monEnumeration = bur::Enumere(texteHote, monAccesEnumeration);
        std::int32_t p = debut;
        while (monEnumeration->hasMoreElements()) {
            Paragraphe* element = Construis(monEnumeration->nextElement(), p);
            p += element->Fin() - element->Debut() + 1;
        }
    } catch (const ExceptionInterface&) {
        throw kEchecTexteur;
    }
    bur::PrendsBornes(mesElements, debut, fin);
}

Texte::~Texte() = default;

Paragraphe* Texte::Construis(const uno::Any& element, std::int32_t p)
{
    Reference<com::sun::star::lang::XServiceInfo> service(element, UNO_QUERY);
    if (!service.is()) throw ExceptionInterface("XServiceInfo");
    std::unique_ptr<Paragraphe> nouveau;
    if (service->supportsService("com.sun.star.text.TextTable"))
        nouveau = std::make_unique<Tableau>(element, p, monCompteur++);
    else
        nouveau = std::make_unique<Paragraphe>(element, p, monCompteur++);
    nouveau->Lis();
    mesElements.push_back(std::move(nouveau));
    return mesElements.back().get();
}

Paragraphe* Texte::Trouve(std::int32_t p, bool pourDebut) const
{
    if (mesElements.empty()) return nullptr;
    const std::ptrdiff_t i = bur::IndiceQuiTient(mesElements, p, pourDebut);
    return i >= 0 ? mesElements[static_cast<std::size_t>(i)].get() : mesElements.back().get();
}

std::size_t Texte::Indice(const Paragraphe* element) const
{
    for (std::size_t i = 0; i < mesElements.size(); ++i)
        if (mesElements[i].get() == element) return i;
    return mesElements.size();
}

void Texte::DecaleApres(std::size_t indice, std::int32_t delta)
{
    for (std::size_t i = indice + 1; i < mesElements.size(); ++i) mesElements[i]->Decale(delta);
}

void Texte::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const
{
    if (a == -1) a = debut;
    if (b == -1) b = fin;
    Paragraphe* premier = Trouve(a, false);
    Paragraphe* dernier = Trouve(b, false);
    if (premier == nullptr) return;
    if (premier == dernier) {
        premier->DonneTexte(s, a, b);
        return;
    }
    const std::size_t i = Indice(premier), j = Indice(dernier);
    if (j < i) return;
    premier->DonneTexte(s, a, -1);
    s.push_back(u'\n');
    for (std::size_t k = i + 1; k < j; ++k) {
        mesElements[k]->DonneTexte(s, -1, -1);
        s.push_back(u'\n');
    }
    dernier->DonneTexte(s, -1, b);
}

std::int32_t Texte::DonnePosition(const Reference<text::XTextRange>& r) const
{
    // The element that answered last is asked first: a synchronisation
    // asks for the selection's two ends, which mostly stay in one
    // paragraph from one synchronisation to the next, and each element
    // asked costs calls to the suite. A range lies in one element only, so
    // the answer is the walk's.
    if (monDernierTrouve < mesElements.size()) {
        const std::int32_t position = mesElements[monDernierTrouve]->DonnePosition(r);
        if (position >= 0) return position;
    }
    for (std::size_t i = 0; i < mesElements.size(); ++i) {
        if (i == monDernierTrouve) continue;
        const std::int32_t position = mesElements[i]->DonnePosition(r);
        if (position >= 0) {
            monDernierTrouve = i;
            return position;
        }
    }
    return -1;
}

Reference<text::XTextRange> Texte::DonnePlageA(std::int32_t p, bool pourDebut) const
{
    if (p < debut || p > fin) return nullptr;
    Paragraphe* element = Trouve(p, pourDebut);
    return element != nullptr ? element->DonnePlageA(p, pourDebut) : nullptr;
}

Reference<text::XTextCursor> Texte::DonneCurseur(std::int32_t p, bool pourDebut) const
{
    Paragraphe* element = Trouve(p, pourDebut);
    return element != nullptr ? element->DonneCurseur(p, pourDebut) : nullptr;
}

Reference<text::XTextCursor> Texte::Etend(std::int32_t a, std::int32_t b,
                                          const Reference<text::XTextCursor>& curseur) const
{
    // Both ends must lie in the text: a range outside it, or reversed,
    // gives nothing rather than a range the host clamps.
    if (!curseur.is() || a > b) return nullptr;
    try {
        Reference<text::XTextRange> r1 = DonnePlageA(a, true);
        Reference<text::XTextRange> r2 = DonnePlageA(b, false);
        if (!r1.is() || !r2.is()) return nullptr;
        curseur->gotoRange(r1, false);
        curseur->gotoRange(r2, true);
        return curseur;
    } catch (const uno::Exception&) {
        // Two ranges in different host texts (the body and a note).
        return nullptr;
    }
}

Reference<text::XTextCursor> Texte::DonnePlage(std::int32_t a, std::int32_t b) const
{
    Paragraphe* element = Trouve(a, true);
    return element != nullptr ? Etend(a, b, element->DonneCurseur(a, true)) : nullptr;
}

Reference<text::XTextCursor> Texte::DonneCurseurPourSelection(std::int32_t a, std::int32_t b) const
{
    Paragraphe* element = Trouve(b, false);
    return element != nullptr ? Etend(a, b, element->DonneCurseur(b, false)) : nullptr;
}

std::int32_t Texte::DonnePosFinBoite(std::int32_t p) const
{
    Paragraphe* element = Trouve(p, true);
    if (element == nullptr) return -1;
    if (element->Sorte() == Paragraphe::kSorteTableau || element->Sorte() == Paragraphe::kSorteNote)
        return element->DonnePosFinBoite(p);
    const Paragraphe* retenu = element;
    for (std::size_t i = Indice(element) + 1; i < mesElements.size(); ++i) {
        if (mesElements[i]->Sorte() != Paragraphe::kSorteParagraphe) return retenu->Fin();
        retenu = mesElements[i].get();
    }
    return -1;
}

void Texte::Decale(std::int32_t delta)
{
    debut += delta;
    fin += delta;
    for (auto& element : mesElements) element->Decale(delta);
}

void Texte::InsereNote(std::int32_t p, const Reference<text::XFootnote>& note, std::int32_t& longueur,
                       NoteDeBasDePage** creee, bool decaleSuivants)
{
    longueur = 0;
    Paragraphe* element = Trouve(p, false);
    if (element == nullptr || !note.is()) return;
    std::size_t dernier = Indice(element);
    if (!element->InsereNote(p, note, longueur, creee)) {
        auto nouvelle = std::make_unique<NoteDeBasDePage>(note, element->Fin() + 1, monCompteur++);
        nouvelle->Lis();
        longueur = nouvelle->Fin() - nouvelle->Debut() + 1;
        if (creee != nullptr) *creee = nouvelle.get();
        ++dernier;
        mesElements.insert(mesElements.begin() + static_cast<std::ptrdiff_t>(dernier), std::move(nouvelle));
    }
    if (decaleSuivants) {
        DecaleApres(dernier, longueur);
        fin += longueur;
    }
}

void Texte::InsereCadre(std::int32_t p, const Reference<text::XTextFrame>& cadre, std::int32_t& longueur)
{
    longueur = 0;
    Paragraphe* element = Trouve(p, false);
    if (element == nullptr || !cadre.is()) return;
    std::size_t dernier = Indice(element);
    if (!element->InsereCadre(p, cadre, longueur)) {
        auto nouveau = std::make_unique<CadreTexte>(cadre, element->Fin() + 1, monCompteur++);
        nouveau->Lis();
        longueur = nouveau->Fin() - nouveau->Debut() + 1;
        ++dernier;
        mesElements.insert(mesElements.begin() + static_cast<std::ptrdiff_t>(dernier), std::move(nouveau));
    }
    DecaleApres(dernier, longueur);
    fin += longueur;
}

bool Texte::Corrige(std::int32_t a, std::int32_t b, std::int32_t delta, const UniChar* texte)
{
    Paragraphe* element = Trouve(a, true);
    if (element == nullptr) return false;
    Reference<text::XTextCursor> plage = DonnePlage(a, b);
    if (!plage.is()) return false;
    const std::int32_t longueurAvant = element->Fin() - element->Debut();
    plage->setString(texte != nullptr ? rtl::OUString(reinterpret_cast<const sal_Unicode*>(texte)) : rtl::OUString());
    // The notes a table holds are put back once it is read again.
    std::vector<Reference<text::XFootnote>> notes;
    if (element->Sorte() == Paragraphe::kSorteTableau)
        for (NoteDeBasDePage* note : static_cast<Tableau*>(element)->Notes()) notes.push_back(note->Note());
    // The element is read again from the host object it holds, which the
    // suite keeps on its paragraph or table while the text inside changes:
    // walking the text's enumeration up to the element instead costs one
    // call to the suite for every element before it (over a bridge, most
    // of a correction's time in a long document). The walk serves when the
    // suite no longer serves the object. A note or a frame is read from its
    // own text, which has no place in the enumeration.
    try {
        RelisElement(*element, element->Element(), notes);
    } catch (const uno::Exception&) {
        if (element->Sorte() > Paragraphe::kSorteTableau) throw;
        RelisElement(*element, ElementEnumere(*element), notes);
    }
    DecaleApres(Indice(element), delta);
    fin += delta;
    return element->Fin() - element->Debut() == longueurAvant + delta;
}

uno::Any Texte::ElementEnumere(const Paragraphe& element)
{
    monEnumeration = monAccesEnumeration->createEnumeration();
    if (!monEnumeration.is()) throw ExceptionInterface("XEnumeration");
    // The enumeration holds the paragraphs and tables only, not the notes
    // and frames placed among them.
    for (auto& passe : mesElements) {
        if (passe.get() == &element) break;
        if (passe->Sorte() <= Paragraphe::kSorteTableau && monEnumeration->hasMoreElements())
            monEnumeration->nextElement();
    }
    return monEnumeration->hasMoreElements() ? monEnumeration->nextElement() : element.Element();
}

void Texte::RelisElement(Paragraphe& element, const uno::Any& hote,
                         const std::vector<Reference<text::XFootnote>>& notes)
{
    element.Relis(hote);
    // A table's notes go back into the cells that hold their anchors; the
    // table's end grows, the later elements and the text's end stay (the
    // correction's delta moves them).
    for (auto& note : notes) {
        Reference<text::XTextContent> contenu(note, UNO_QUERY);
        const std::int32_t position = contenu.is() ? DonnePosition(contenu->getAnchor()) : -1;
        std::int32_t longueur = 0;
        InsereNote(position, note, longueur, nullptr, false);
    }
}

void Texte::Affiche(int profondeur) const
{
    if (!bur::JournalActif()) return;
    bur::Journal(profondeur, "Texte : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin));
    for (auto& element : mesElements) element->Affiche(profondeur + 1);
}
