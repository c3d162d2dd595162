/*
 * Keeps a local copy of the message in step with the edits sent to the peer. SynchronisePositions
 * fills the copy, DonneBloc and DonneTexteDuCourriel read from it, and CorrigeDansTexteur and
 * RemplaceMot change it before passing the edit on. Offsets count in the copy as already
 * corrected.
 */
#include "connectors/peers/ImplTexteurThunderbird.h"

#include <utility>

#include "connectors/peers/ClientPair.h"

ImplTexteurThunderbird::ImplTexteurThunderbird(std::string idDocument)
    : ImplTexteurThunderbird(std::move(idDocument), kNomPair)
{}

ImplTexteurThunderbird::ImplTexteurThunderbird(std::string idDocument, std::string nomPair)
    : InterfaceTexteur(std::move(idDocument)), ImplPairCommun(std::move(nomPair))
{}

ImplTexteurThunderbird::~ImplTexteurThunderbird() = default;

void ImplTexteurThunderbird::RemplaceDansCopie(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    // A range outside the copy leaves it unchanged. On "abcdef", (2, 4, "XYZ") gives "abXYZef",
    // while fin = 7 does nothing.
    if (debut < 0 || fin < debut || maCopieCourriel.Longueur() < fin) return;
    maCopieCourriel.Remplace(debut, fin - debut, texte);
}

void ImplTexteurThunderbird::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte,
                                                bool /*sansSelection*/)
{
    RemplaceDansCopie(debut, fin, texte);
    monCanal.CorrigeDansTexteur(debut, fin, texte);
}

UniChaine ImplTexteurThunderbird::DonneBloc(std::int32_t debut, std::int32_t fin)
{
    if (!monCanal.EstValide()) return UniChaine();
    // In tools mode a non-empty selection at the peer wins over the range asked for.
    if (monCanal.ModeOutils()) {
        UniChaine selection = monCanal.DonneTexteSelectionnay();
        if (!selection.EstVide()) return selection;
    }
    if (debut < 0 || fin < debut || maCopieCourriel.Longueur() < fin) return UniChaine();
    return maCopieCourriel.SousChaine(debut, fin - debut);
}

void ImplTexteurThunderbird::RemplaceMot(const UniChaine& texte)
{
    // The range is the one recorded by the last SelectionneIntervalle, not one asked of the peer.
    RemplaceDansCopie(monDebutSel, monFinSel, texte);
    monCanal.RemplaceMot(texte);
}

void ImplTexteurThunderbird::SelectionneIntervalle(std::int32_t debut, std::int32_t fin)
{
    monDebutSel = debut;
    monFinSel = fin;
    monCanal.SelectionneIntervalle(debut, fin);
}

void ImplTexteurThunderbird::SynchronisePositions()
{
    if (monSynchronise) return;
    // Inside another wait the message cannot be read: the copy is kept and
    // read at the next synchronisation.
    if (monCanal.EstValide() && monCanal.SynchronisationImpossible()) return;
    maCopieCourriel = UniChaine();
    monDebutSel = monFinSel = 0;
    if (monCanal.EstValide() && monCanal.Synchronise()) {
        const std::int32_t fin = monCanal.DonneFinDoc();
        if (fin > 0) maCopieCourriel = monCanal.DonneBlocPair(0, fin);
    }
    // Set even when the link is invalid or the document empty: the copy then stays empty until
    // Suspends clears the flag and a new synchronisation runs.
    monSynchronise = true;
}

UniChaine ImplTexteurThunderbird::DonneIdDocument()
{
    return monCanal.EstValide() ? UniChaine(monIdentifiant, UniChaine::kCodageUTF8) : UniChaine();
}

UniChaine ImplTexteurThunderbird::DonneTexteDuCourriel()
{
    return monCanal.EstValide() ? maCopieCourriel : UniChaine();
}
