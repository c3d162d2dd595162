/*
 * Turns a searched text or record into an ordered list of near words, then hands the chosen one to
 * the dictionary works. A search sets maVedette, mesMotsProches and monIndexChoisi;
 * ChoisisMotProche then takes a line, decides which work to show and passes the word on. A pattern
 * with wildcards skips the near words and goes straight to the jokers work. Each line owns its
 * record and monMotChoisi merely points into one, so it must be cleared before the lines go.
 * History and selection calls are forwarded to mesOuvrages or its active work.
 */
#include "dictionaries/window/CtrlBibliotheque.h"

#include <cstring>
#include <string>

#include "base/bytes/CAutomateDet.h"
#include "base/bytes/CasseMots.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "settings/Prefs.h"

namespace {

using Fiche = InterfaceAnalexAbs::MotResultat;

constexpr std::uint32_t kMasqueInconnu = 0x4;
constexpr std::uint32_t kMasqueCorrection = 0x10;
constexpr std::uint32_t kMasqueMultiMots = 0x200;
constexpr int kCategorieVerbe = 151;
constexpr int kCategorieParticipePasse = 205;
constexpr int kCategorieMotif = 202;

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

UniChaine MacRoman(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageMacRoman);
}

bool MemeCategorie(int a, int b)
{
    // A verb and a past participle count as the same category, so 151 matches 205; other
    // categories must be equal.
    const auto verbe = [](int c) { return c == kCategorieVerbe || c == kCategorieParticipePasse; };
    return a == b || (verbe(a) && verbe(b));
}

}  // namespace

// ---- One line of the near words

CtrlBibliotheque::MotResultat::MotResultat(Fiche* fiche, bool alerteSonore) : monMotResultat(fiche)
{
    // The mask decides the look of the line: 0x210, a correction of several words, gives a leading
    // star, kRouge and kMultiMots, plus kAlerteSonore when the sound is wanted. The star is for
    // display and ChoisisMotProche takes it off again.
    const std::uint32_t m = fiche->masqueFormat;
    if ((m & kMasqueCorrection) != 0) monTexte = U8("*");
    monTexte += fiche->FormeAvecAffixes();
    monCanon = MacRoman(fiche->fCanon);
    monEtiquette = MacRoman(fiche->etiquette);
    maCategorie = MacRoman(fiche->categorieMot);
    maCategoriePourTri = MacRoman(fiche->categorieMotPourTri);
    if ((m & (kMasqueInconnu | kMasqueCorrection)) != 0) {
        mesDrapeaux |= kRouge;
        if (alerteSonore) mesDrapeaux |= kAlerteSonore;
    }
    if ((m & 0x8) != 0) mesDrapeaux |= kBleu;
    if ((m & 0x100) != 0) mesDrapeaux |= kVert;
    if ((m & kMasqueMultiMots) != 0) mesDrapeaux |= kMultiMots;
    if ((m & 0x1) != 0) mesDrapeaux |= kTrait1;
    if ((m & 0x2) != 0) mesDrapeaux |= kTrait2;
    monNoInsertion = fiche->noInsertion;
}

CtrlBibliotheque::MotResultat::~MotResultat()
{
    delete monMotResultat;
}

// ---- The library

CtrlBibliotheque::CtrlBibliotheque(IFenOuvrages* fenetre)
    : monInterfacePropositions(std::make_unique<InterfaceAnalex>()),
      mesOuvrages(fenetre, this),
      monInterfaceRecherche(std::make_unique<InterfaceAnalex>())
{}

CtrlBibliotheque::~CtrlBibliotheque()
{
    monMotChoisi = nullptr;
    VideMotsProches();
}

UniChaine CtrlBibliotheque::DonneTitreFenetre() const
{
    UniChaine titre;
    if (IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance(); appli != nullptr)
        titre = appli->DonneNomApplication();
    titre += U8(" - Dictionnaires");
    return titre;
}

bool CtrlBibliotheque::EstMotif(const UniChaine& texte)
{
    // The wildcard test reads bytes, so the text is first put in Mac Roman.
    const std::string octets = texte.PreteCString(UniChaine::kCodageMacRoman);
    return CAutomateDet::ContientJoker(octets.c_str());
}

bool CtrlBibliotheque::FinitParExclamation(const UniChaine& texte)
{
    const std::u16string_view v = texte.Vue();
    // At least two characters are needed: "va!" qualifies, a lone "!" does not.
    return v.size() >= 2 && v.back() == u'!';
}

bool CtrlBibliotheque::VerifieRecherche(const UniChaine& texte, int* message, int* detail, bool noRepeat)
{
    if (message != nullptr) *message = 0;
    if (detail != nullptr) *detail = 0;
    // Normalised as LanceRechercheTexte does before filling maVedette; otherwise the same word
    // typed differently would not compare equal.
    UniChaine t = texte;
    InterfaceAnalex::NormaliseMot(t);
    mesOuvrages.MetsVedetteReutilisable(!noRepeat);
    // This refusal leaves both codes at 0, which tells a repeated headword from a pattern refused
    // further down.
    if (t == maVedette && !mesOuvrages.EstVedetteReutilisable()) return false;
    mesOuvrages.MetsVedetteReutilisable(false);
    if (!EstMotif(t)) return true;
    int nb = 0, total = 0;
    // Runs the pattern search without a list, so a pattern is tried out before any words are
    // gathered.
    if (monInterfaceRecherche->RechercheMotif(t, 0, false, nullptr, &nb, &total)) return true;
    if (message != nullptr) *message = kMessageTropVariable;
    if (detail != nullptr) *detail = kDetailTropVariable;
    return false;
}

void CtrlBibliotheque::VideMotsProches()
{
    // Cleared first because it points to a record that one of the deleted lines owns.
    monMotChoisi = nullptr;
    for (MotResultat* ligne : mesMotsProches) delete ligne;
    mesMotsProches.clear();
}

void CtrlBibliotheque::EcrisMotPrefs(const UniChaine& mot)
{
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) {
        prefs->MetsMotBibliotheque(mot);
        prefs->EcrisPrefs();
    }
}

InterfaceAnalex::ListeMotsResultat CtrlBibliotheque::DonneFormesOrdonnees(std::uint32_t options, int* general,
                                                                          int* verbe)
{
    // Both indexes go through the listing and then the ordering, so that they can follow the
    // records as these are rearranged.
    InterfaceAnalex::ListeMotsResultat formes =
        monInterfaceRecherche->DonneListeFormes(maVedette, general, verbe, true, false);
    // Only the low byte of the options is passed on, and bit 0x100 says that the headword ends
    // with "!". Options 0x203 with "va!" give 0x103; with "va" they give 0x3.
    const std::uint32_t ordre = (FinitParExclamation(maVedette) ? 0x100u : 0u) | (options & 0xFFu);
    monInterfaceRecherche->OrdonnePropositions(formes, general, verbe, ordre);
    mesOuvrages.RetourneAOuvrageStandard(false);
    return formes;
}

void CtrlBibliotheque::LanceRechercheTexte(const UniChaine& tape, std::uint32_t options)
{
    VideMotsProches();
    // What Mac Roman cannot hold goes and a long text is cut, so that the
    // setting and every record keep their bounds.
    UniChaine texte = tape;
    InterfaceAnalex::NormaliseMot(texte);
    maVedette = texte;
    // kRechercheCommeMot makes a text with wildcards go through the ordinary lookup. Otherwise a
    // pattern leaves the near words empty, is not written to the settings and has no note.
    if (EstMotif(texte) && (options & kRechercheCommeMot) == 0) {
        monTexteChoisi = texte;
        monIndexChoisi = 0;
        mesOuvrages.ActiveOuvrage(TexoDefs::kJokers);
        mesOuvrages.ChangeMotOuvrages(nullptr, texte);
        monCtrlNote.Vide();
        return;
    }
    EcrisMotPrefs(texte);
    int general = 0, verbe = 0;
    InterfaceAnalex::ListeMotsResultat formes = DonneFormesOrdonnees(options, &general, &verbe);
    // The starting line depends on the active work: the verb index for conjugation, the general
    // one elsewhere. For anagrams a general index of -1 becomes 0, so a first line is still
    // pointed at.
    switch (mesOuvrages.DonneTypeOuvrageActif()) {
        case TexoDefs::kAnagrammes: monIndexChoisi = general < 1 ? general : 0; break;
        case TexoDefs::kConjugaison: monIndexChoisi = verbe; break;
        default: monIndexChoisi = general; break;
    }
    AjouteMotsProches(formes, nullptr);
}

void CtrlBibliotheque::LanceRechercheMot(const Fiche& fiche, std::uint32_t options)
{
    // A record standing for a pattern holds no word to follow, so its text is searched instead.
    if (fiche.noCateg == kCategorieMotif) {
        LanceRechercheTexte(MacRoman(fiche.mot), options);
        return;
    }
    maVedette = MacRoman(fiche.mot);
    EcrisMotPrefs(maVedette);
    int verbe = 0;
    InterfaceAnalex::ListeMotsResultat formes = DonneFormesOrdonnees(options, &monIndexChoisi, &verbe);
    // What is needed to follow the word is taken before VideMotsProches, since the record received
    // may belong to one of the lines it deletes.
    Fiche copie;
    copie.RemplisMotResultat(fiche.noMot, fiche.mot, fiche.noCateg, fiche.prefixe, fiche.suffixe);
    VideMotsProches();
    AjouteMotsProches(formes, &copie);
}

void CtrlBibliotheque::AjouteMotsProches(InterfaceAnalex::ListeMotsResultat& formes, const Fiche* suivie)
{
    const bool alerte = Prefs::DonneInstance() != nullptr && Prefs::DonneInstance()->alerteSonoreSurMotInconnu != 0;
    // Null entries are skipped, so the index is the position among the lines and not in formes:
    // for null, A, B with B followed, it becomes 1. When several records match, the last one wins.
    // An index of -1 or a followed word numbered 0 turns the matching off.
    for (Fiche*& f : formes) {
        if (f == nullptr) continue;
        if (suivie != nullptr && monIndexChoisi != -1 && suivie->noMot != 0 && f->noMot == suivie->noMot &&
            MemeCategorie(f->noCateg, suivie->noCateg))
            monIndexChoisi = static_cast<std::int32_t>(mesMotsProches.size());
        mesMotsProches.push_back(new MotResultat(f, alerte));
        // The line now owns the record; clearing the entry leaves a single owner.
        f = nullptr;
    }
}

void CtrlBibliotheque::ChoisisMotProche(MotResultat* ligne)
{
    if (ligne == nullptr) return;
    monMotChoisi = ligne->monMotResultat;
    const std::uint32_t masque = monMotChoisi != nullptr ? monMotChoisi->masqueFormat : 0;
    monTexteChoisi = ligne->monTexte;
    // The star added for a correction is removed, so "*maison" is searched as "maison". A star on
    // any other line is part of its text and stays.
    if ((masque & kMasqueCorrection) != 0 && monTexteChoisi.Vue().substr(0, 1) == u"*")
        monTexteChoisi = monTexteChoisi.SousChaine(1);
    // An index of -1 is kept; otherwise it moves to the chosen line, found by its address.
    if (monIndexChoisi != -1)
        for (std::size_t i = 0; i < mesMotsProches.size(); ++i)
            if (mesMotsProches[i] == ligne) monIndexChoisi = static_cast<std::int32_t>(i);
    // Read before the consultation works are removed, as that may change which work is active.
    const TexoDefs::eTypeDictionnaire actif = mesOuvrages.DonneTypeOuvrageActif();
    mesOuvrages.EnleveOuvragesConsultation(false);
    // A line of several words opens the unknown-word work, as does an unknown word unless anagrams
    // are active. Otherwise Wikipedia stays in front, and any other work gives way to the standard
    // one. This is settled before the word is sent to the works.
    if (((masque & kMasqueInconnu) != 0 && actif != TexoDefs::kAnagrammes) || (masque & kMasqueMultiMots) != 0)
        mesOuvrages.ActiveOuvrage(TexoDefs::kMotInconnu);
    else if (actif != TexoDefs::kWikipedia)
        mesOuvrages.RetourneAOuvrageStandard(false);
    mesOuvrages.ChangeMotOuvrages(monMotChoisi, monTexteChoisi);
    monCtrlNote.Reconstruis(monMotChoisi);
}

void CtrlBibliotheque::DemandePropositions(const UniChaine& texte)
{
    // This object is named as receiver before the request, so that the answer reaches
    // RecoisPropositions.
    monInterfacePropositions->DonneMessagerPropositions(this);
    UniChaine t = texte;
    InterfaceAnalex::NormaliseMot(t);
    // Suggestions are limited to verbs only when the chosen word is a verb and conjugation is
    // active; a category of 0 sets no such limit.
    const bool verbe = monMotChoisi != nullptr && monMotChoisi->noCateg == kCategorieVerbe &&
                       mesOuvrages.DonneTypeOuvrageActif() == TexoDefs::kConjugaison;
    monInterfacePropositions->DemandePropositions(t, true, verbe ? kCategorieVerbe : 0);
}

void CtrlBibliotheque::RecoisPropositions(const UniChaine& texte, bdx::ListePropositions propositions)
{
    LignesPropositionsDico lignes;
    for (std::unique_ptr<bdx::Proposition>& p : propositions) {
        if (p == nullptr) continue;
        auto ligne = std::make_unique<LignePropositionDico>();
        ligne->mesTextes[0] = p->maForme;
        ligne->mesTextes[1] = p->monComplement;
        ligne->mesTextes[2] = p->maCategorie;
        // Bit 0x8 wins over 0x10: a mask of 0x18 gives 2, 0x10 gives 1 and neither gives 0.
        ligne->maSorte = (p->monMasque & 0x8) != 0 ? 2 : (p->monMasque & 0x10) != 0 ? 1 : 0;
        // Moved last, because the texts and the mask above are still read through p.
        ligne->maProposition = std::move(p);
        lignes.push_back(std::move(ligne));
    }
    // With no receiver the lines are simply freed on return.
    if (monReceveurPropositions != nullptr) monReceveurPropositions->ChangePropositions(texte, std::move(lignes));
}

Fiche* CtrlBibliotheque::ChoisisMotHasard(int sorte)
{
    // A kind outside 1 to 4 is replaced by 0.
    return monInterfaceRecherche->DonneMotResultatAuHasard(sorte >= 1 && sorte <= 4 ? sorte : 0);
}

const EtatAbstrait* CtrlBibliotheque::Precedent()
{
    return mesOuvrages.DonneCtrlEtats().Precedent();
}

const EtatAbstrait* CtrlBibliotheque::Suivant()
{
    return mesOuvrages.DonneCtrlEtats().Suivant();
}

const EtatAbstrait* CtrlBibliotheque::VaAEtat(std::uint32_t index)
{
    return mesOuvrages.DonneCtrlEtats().VaAEtat(index);
}

void CtrlBibliotheque::ArchiveEtatSource()
{
    mesOuvrages.DonneCtrlEtats().ArchiveEtatSource();
}

void CtrlBibliotheque::RetablisEtat(const EtatAbstrait* etat)
{
    if (etat != nullptr) mesOuvrages.RetablisEtat(etat);
}

EtatAbstrait* CtrlBibliotheque::DonneEtatCourant()
{
    EtatAbstrait* etat = mesOuvrages.DonneEtatCourant();
    if (etat == nullptr) return nullptr;
    // Before any search there is nothing to come back to, so the state just made is deleted here.
    // A state that is returned belongs to the caller.
    if (monMotChoisi == nullptr && maVedette.EstVide()) {
        delete etat;
        return nullptr;
    }
    etat->monMot = maVedette;
    etat->monIndexProposition = monIndexChoisi;
    // A label is made only when the work left none: the chosen text, " - " and the title of the
    // state's own work.
    if (etat->monTexte.EstVide()) {
        etat->monTexte = monTexteChoisi;
        etat->monTexte += U8(" - ");
        etat->monTexte += mesOuvrages.DonneTitreOuvrage(etat->monTypeDictionnaire);
    }
    return etat;
}

void CtrlBibliotheque::SupprimeEtatCourant()
{
    mesOuvrages.SupprimeEtatCourant();
}

void CtrlBibliotheque::DonneMotsRemplacement(std::int32_t* indexDefaut, std::list<UniChaine>& formes)
{
    CtrlDictionnaires* actif = mesOuvrages.DonneOuvrageActif();
    if (actif == nullptr) return;
    actif->DonneMotsRemplacement(indexDefaut, formes);
    // The words take the capitals of the text searched.
    const std::string modele = maVedette.PreteCString(UniChaine::kCodageMacRoman);
    if (modele.empty()) return;
    for (UniChaine& forme : formes) {
        // The capitals are written over the bytes in place, so the length cannot change. Mac
        // Roman, with one byte to a character, keeps accented letters whole. Empty forms stay as
        // they are.
        std::string cible = forme.PreteCString(UniChaine::kCodageMacRoman);
        if (cible.empty()) continue;
        TransfereCasse(modele.c_str(), static_cast<std::int32_t>(modele.size()), cible.data(),
                       static_cast<std::int32_t>(cible.size()));
        forme = UniChaine(cible.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(cible.size()));
    }
}

std::int32_t CtrlBibliotheque::DonneNbResultats()
{
    CtrlDictionnaires* actif = mesOuvrages.DonneOuvrageActif();
    return actif != nullptr ? actif->DonneNbResultats() : 0;
}

UniChaine CtrlBibliotheque::DonneMotSelectionne()
{
    CtrlDictionnaires* actif = mesOuvrages.DonneOuvrageActif();
    return actif != nullptr ? actif->DonneMotSelectionne() : UniChaine();
}

void CtrlBibliotheque::ChangeSelection(const UniChaine& texte)
{
    if (CtrlDictionnaires* actif = mesOuvrages.DonneOuvrageActif(); actif != nullptr)
        actif->ChangeSelection(nullptr, texte);
}

Fiche* CtrlBibliotheque::DonneMotResultatSelectionne()
{
    CtrlDictionnaires* actif = mesOuvrages.DonneOuvrageActif();
    // Null when no work is active. For analogies the record stays the work's own, so the caller
    // must not free it.
    return actif != nullptr ? actif->DonneMotResultatSelectionne() : nullptr;
}
