/*
 * A mode flag decides which piece list the single TexteMorceaux reads and which saved host state
 * is filled or resumed. MetsMode comes first; NoteEtatHote then saves the view and selection, and
 * a later ReprendsPour call copies the saved bounds back into the working fields. The text queries
 * go through Morceaux(), so they answer for the current mode.
 */
#include "connectors/office/TexteurPresentation.h"

#include <new>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"

namespace {

constexpr std::uint64_t kBlocTas = 8192;

}  // namespace

TexteurPresentation::TexteurPresentation(std::uint8_t code)
    : AgentTexteur(code), monTas(std::make_unique<Tas>(kBlocTas, kBlocTas)), monTexte(monTas.get())
{}

// Defined where Tas is a complete type, which destroying monTas needs.
TexteurPresentation::~TexteurPresentation() = default;

void TexteurPresentation::MetsMode(bool pourCorrecteur)
{
    jeTravaillePourLeCorrecteur = pourCorrecteur;
    monPourCorrecteur = pourCorrecteur;
}

TexteMorceaux& TexteurPresentation::Morceaux()
{
    // The list is bound again at each call; a reference kept across a mode change still shows the
    // former list until the next call.
    monTexte.MetsListe(jeTravaillePourLeCorrecteur ? mesMorceauxCorrecteur : mesMorceauxOutils);
    return monTexte;
}

Liste* TexteurPresentation::NouvelleListe()
{
    // Placement new into monTas's storage: never pass the result to delete.
    return new (monTas->Alloue(sizeof(Liste))) Liste(monTas.get());
}

void TexteurPresentation::EnregistreCorrection()
{
    AgentTexteur::EnregistreCorrection();
    monContexteCorrecteurEstLu = false;
}

void TexteurPresentation::ReprendsPourCorrecteur()
{
    MetsMode(true);
    monDebutSelection = monContexteCorrecteur.monDebut;
    maFinSelection = monContexteCorrecteur.maFin;
    maFinDocument = monContexteCorrecteur.maFinDocument;
    monBesoinSynchro = true;
}

void TexteurPresentation::ReprendsPourOutils()
{
    MetsMode(false);
    monDebutSelection = monContexteOutils.monDebut;
    maFinSelection = monContexteOutils.maFin;
    maFinDocument = monContexteOutils.maFinDocument;
    monBesoinSynchro = true;
}

void TexteurPresentation::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DonneTexteSelectionnay(debut, fin, texte);
}

void TexteurPresentation::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    Morceaux().DonneTexteSelectionnay(debut, fin, texte);
}

std::int32_t TexteurPresentation::DonnePosFinBoite(std::int32_t position)
{
    return Morceaux().DonnePosFinBoite(position, maFinDocument);
}

bool TexteurPresentation::EstEnFinDeBoite(std::int32_t debut, std::int32_t fin)
{
    // The end position may already belong to the next piece, so the character before it is asked
    // about: for a frame ending at 12, (12, 12) looks up 11 and gets 12.
    return debut > 0 && debut == fin && Morceaux().DonnePosFinBoite(debut - 1, maFinDocument) == debut;
}

void TexteurPresentation::NoteEtatHote(EtatHote etat)
{
    const auto note = [&](ContextePowerPoint& c) {
        c.monTypeVue = etat.vue;
        c.monTypePanneau = etat.panneau;
        c.monTypeSelection = etat.type;
        c.monNoDiapo = etat.noDiapo;
        c.monDebut = monDebutSelection;
        c.maFin = maFinSelection;
        c.monNbDiapos = etat.nbDiapos;
        c.maFinDocument = 0;
    };
    if (!jeTravaillePourLeCorrecteur) {
        note(monContexteOutils);
    } else {
        // A caret in a frame stands for its shape.
        if (etat.type == 3 && monDebutSelection == maFinSelection) {
            // Done before the state is saved: a caret at 5 is stored as type 2 with bounds 0, 0.
            etat.type = 2;
            monDebutSelection = maFinSelection = 0;
        }
        // The first state read is kept until EnregistreCorrection clears the flag.
        if (!monContexteCorrecteurEstLu) {
            note(monContexteCorrecteur);
            monContexteCorrecteur.monNbDiaposSelection = etat.nbDiaposSelection;
            monContexteCorrecteur.monIdDiapo = etat.idDiapo;
            monContexteCorrecteurEstLu = true;
        }
    }
    maVueCourante = etat.vue;
}
