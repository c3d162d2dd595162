/*
 * Parses Mac OS Roman text with inline codes into plain bytes plus lists of runs and marker
 * positions. Ecris drives everything: it sends ordinary bytes to the Traite methods and each byte
 * after 0x0B to TraiteCode, whose handlers open or close a run, write raw text or call Ecris again
 * with a small marked-up string. These nested calls share the position, the open run starts and
 * the label state, so the order of statements in a handler matters. Runs are allocated in the
 * stream's own arena and measured in maPosition, which must keep step with the bytes written to
 * monTexte.
 */
#include "base/styled/oSTstream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"

namespace {

// The same byte as '\v', which is how the handlers below spell it when they feed codes back to
// Ecris, as in "\vG".
constexpr char kCodeEchappement = 0x0B;
constexpr char kCR = 0x0D;
constexpr char kLF = 0x0A;
constexpr unsigned char kEspaceInsecable = 0xCA;
constexpr unsigned char kLosange = 0xD7;

// Bytes after which a lozenge starts a line.
bool EstDebutDeLigne(char c)
{
    switch (static_cast<unsigned char>(c)) {
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x0E:
        case 0x11: return true;
        default: return false;
    }
}

}  // namespace

oSTstream::oSTstream(Tas* tas, int sousEtExposants, bool modeMots)
    : monModeMots(modeMots), monTasAppelant(tas), mesSousEtExposants(sousEtExposants != 0)
{
    ReinitialiseEtat();
    // Set here as well because ReinitialiseEtat leaves the headword length alone.
    maLongueurVedette = 0;
    monTexte.MetsPosition(0);
    // Separate from the caller's arena: it holds the Plage records and goes with the stream, so a
    // pointer taken from a run list must not be kept longer than the stream.
    monTas = new Tas(2000, 2000);
    mesLosanges = new (tas) Liste(tas);
    if (modeMots) {
        // Both arrow lists are created together, so testing one of them for null is enough to know
        // about the other.
        mesFlechesBas = new (tas) Liste(tas);
        mesFlechesHaut = new (tas) Liste(tas);
    }
}

oSTstream::oSTstream(int sousEtExposants) : mesSousEtExposants(sousEtExposants != 0)
{
    ReinitialiseEtat();
    maLongueurVedette = 0;
    monTexte.MetsPosition(0);
    monTas = new Tas(2000, 2000);
}

oSTstream::~oSTstream()
{
    // The runs live in the own arena; the marker lists belong to the
    // caller's arena and are left there. Built without a caller arena, the
    // marker lists were taken from the heap: they go with the stream.
    for (Liste& liste : mesListes) liste.Vide();
    if (monTasAppelant == nullptr) {
        delete mesLosanges;
        delete mesFlechesBas;
        delete mesFlechesHaut;
    }
    delete monTas;
}

// Leaves the run and marker lists as they are. CreeTexteHTML empties them before it calls this; a
// caller that has not done so keeps old runs whose positions refer to the erased text.
void oSTstream::Reinitialise()
{
    monTexte.MetsPosition(0);
    ReinitialiseEtat();
}

void oSTstream::ReinitialiseEtat()
{
    maPosition = 0;
    monNbTraites = 0;
    // A start of -1 means that the style is not open; 0 cannot serve, since a run may begin at the
    // first byte.
    for (std::int32_t* debut :
         {&monDebutGras, &monDebutItalique, &monDebutSouligne, &monDebutCentre, &monDebutCouleurNiveau3,
          &monDebutCouleurPuce, &monDebutCouleur4, &monDebutCouleur5, &monDebutCouleur6, &monDebutParenthese,
          &monDebutGrisFonce, &monDebutCouleur1, &monDebutCouleur7, &monDebutCouleur2, &monDebutCouleur3,
          &monDebutTitreRemarque, &monDebutAttention})
        *debut = -1;
    monCompteurSens = 1;
    maCouleurCourante = kAucuneCouleur;
    maCouleurSauvee = kAucuneCouleur;
    monNiveauSens = 0;
    monParagrapheFait = false;
    monModeVedette = false;
    monSupprimeFinsDeLigne = false;
    monEtatEtiquette = kPasEtiquette;
}

// ---------------------------------------------------------------------------
// Helpers

void* oSTstream::ValeurMarqueur(std::int32_t position)
{
    // The position itself is stored in the pointer, with nothing allocated and nothing to
    // dereference. Position 0 thus gives a null pointer, which is still a valid marker, so a list
    // value must not be taken as absent for being null.
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(position));
}

std::int32_t oSTstream::PositionMarqueur(void* valeur)
{
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(valeur));
}

void oSTstream::AjoutePlage(Liste& liste, std::int32_t debut, std::int32_t fin)
{
    Plage* plage = static_cast<Plage*>(monTas->Alloue(sizeof(Plage)));
    plage->debut = debut;
    plage->fin = fin;
    liste.AjouteFin(plage);
}

void oSTstream::AjouteMarqueur(Liste* liste, std::int32_t position)
{
    if (liste != nullptr) liste->AjouteFin(ValeurMarqueur(position));
}

void oSTstream::SautDeParagraphe()
{
    // At the very start of the text one CR is enough; elsewhere the first ends the current line
    // and the second leaves a blank one.
    Ecris(maPosition == 0 ? "\r" : "\r\r");
}

void oSTstream::Consomme(const char*& p, int n)
{
    // Looks one byte ahead, so the cursor stops on the last byte before the NUL: asked for 4 bytes
    // with only 2 left, it moves by 2. Ecris then steps past that byte itself.
    for (int i = 0; i < n && p[1] != '\0'; ++i) ++p;
}

const char* oSTstream::DonneOctets() const
{
    return reinterpret_cast<const char*>(monTexte.DonneDonnees());
}

std::int32_t oSTstream::DonneLongueurTexte() const
{
    // The length is the write position, which Reinitialise puts back to 0. The cast is there only
    // because this const method asks the buffer through a non-const reference.
    return static_cast<std::int32_t>(const_cast<bdx::TamponMemoire&>(monTexte).DonnePosition());
}

std::int32_t& oSTstream::DebutCouleur(eCouleur couleur)
{
    // The default covers brown and would also take kAucuneCouleur, so callers check that a colour
    // is current first. ListeCouleur must keep the same mapping, or a run would close into another
    // colour's list.
    switch (couleur) {
        case kCouleurRouge: return monDebutCouleur1;
        case kCouleurBleue: return monDebutCouleur2;
        case kCouleurVerte: return monDebutCouleur3;
        case kCouleurGris4: return monDebutCouleur4;
        case kCouleurGris5: return monDebutCouleur5;
        case kCouleurGris6: return monDebutCouleur6;
        default: return monDebutCouleur7;
    }
}

Liste& oSTstream::ListeCouleur(eCouleur couleur)
{
    switch (couleur) {
        case kCouleurRouge: return mesListes[kListeCouleur1];
        case kCouleurBleue: return mesListes[kListeCouleur2];
        case kCouleurVerte: return mesListes[kListeCouleur3];
        case kCouleurGris4: return mesListes[kListeCouleur4];
        case kCouleurGris5: return mesListes[kListeCouleur5];
        case kCouleurGris6: return mesListes[kListeCouleur6];
        default: return mesListes[kListeCouleur7];
    }
}

// ---------------------------------------------------------------------------
// Parsing

oSTstream& oSTstream::Ecris(int nombre)
{
    // Room for the longest 32-bit value, "-2147483648", which takes 11 characters and the NUL.
    char texte[16];
    std::snprintf(texte, sizeof texte, "%d", nombre);
    return Ecris(texte);
}

oSTstream& oSTstream::Ecris(const char* texte)
{
    if (texte == nullptr) return *this;
    const char* p = texte;
    while (*p != '\0') {
        if (*p == kCodeEchappement) {
            if (p[1] == '\0') break;  // the text ends inside a code
            ++p;
            TraiteCode(p);
            // TraiteCode leaves the cursor on the last byte it used. The continue then skips the
            // updates below, so a code takes no position of its own and does not touch
            // monDernierCar: in a CR, a bold code and a lozenge, the lozenge still starts a line.
            ++p;
            continue;
        }
        // Plain char may be signed, in which case 0xCA and 0xD7 would be negative and never match
        // the constants.
        const auto octet = static_cast<unsigned char>(*p);
        const bool estMarque = mesSousEtExposants && (*p == '^' || *p == '_');
        if (octet == ':') {
            TraiteDeuxPoints(p);
        } else if (octet == kEspaceInsecable) {
            TraiteEspaceInsecable(p);
        } else if (octet == kLosange) {
            TraiteLosange(p);
        } else if (estMarque) {
            if (p[1] == *p) {
                // A doubled mark is the mark itself.
                ++maPosition;
                ++monNbTraites;
                ++p;
                TraiteCar(*p);
            } else {
                // A lone mark raises or lowers the next byte written.
                AjoutePlage(mesListes[*p == '^' ? kListeExposant : kListeIndice], maPosition, maPosition + 1);
            }
        } else {
            TraiteCar(*p);
        }
        NoteCar(p);
        if (!estMarque) {
            ++maPosition;
            ++monNbTraites;
        }
        // For a doubled mark the cursor is already on the second one. The byte is kept as read, so
        // an LF stays an LF here although TraiteCar writes it as CR.
        monDernierCar = *p;
        ++p;
    }
    return *this;
}

void oSTstream::TraiteCode(const char*& p)
{
    switch (static_cast<unsigned char>(*p)) {
        case 0x02:
            monEtatEtiquette = kEtiquette;
            if (monDebutCouleurNiveau3 == -1) monDebutCouleurNiveau3 = maPosition;
            // Skips the byte that follows the code, whatever it is.
            Consomme(p, 1);
            break;
        case 0x03:
            monEtatEtiquette = kPasEtiquette;
            if (monDebutCouleurNiveau3 != -1) FermeStyle(monDebutCouleurNiveau3, mesListes[kListeCouleurNiveau3]);
            break;
        case 0x04:
            // The paragraph is written once, and only while no sense level is set;
            // ReinitialiseEtat makes it possible again.
            if (monNiveauSens == 0 && !monParagrapheFait) {
                SautDeParagraphe();
                monParagrapheFait = true;
            }
            monEtatEtiquette = kEtiquette;
            break;
        case 0x05: monEtatEtiquette = kPasEtiquette; break;
        case 0x06:
        case 0x07: {
            const bool bas = *p == 0x06;
            monEtatEtiquette = kPasEtiquette;
            SautDeParagraphe();
            Ecris("\t");
            Ecris("   \u00A0"_mr);
            // Four bytes have just been written, so the marker falls after the first space. From
            // position 10, two CRs and a tab lead to 13 and the four bytes to 17: the marker is at
            // 14.
            if (mesFlechesBas != nullptr) AjouteMarqueur(bas ? mesFlechesBas : mesFlechesHaut, maPosition - 3);
            monNiveauSens = 2;
            break;
        }
        case '-':
            monEtatEtiquette = kEtiquette;
            Ecris(" — "_mr);
            // The label state ends here even if a label was open before the dash.
            monEtatEtiquette = kPasEtiquette;
            break;
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5': EcrisNiveau(p); break;
        case 'A': ActiveModeVedette(p); break;
        case 'B': OuvreSens(p); break;
        case 'C':
            OuvreCouleur(p);
            // The digit is skipped even when OuvreCouleur did not recognise it, so it does not
            // appear in the text.
            Consomme(p, 1);
            break;
        case 'E': OuvreGrisFonce(p); break;
        case 'F': break;
        case 'G': OuvreGras(p); break;
        case 'I': OuvreItalique(p); break;
        case 'K':
            monEtatEtiquette = kEtiquette;
            if (monDebutParenthese == -1) {
                // Taken before the write so that the gray run includes the " (". With K at 5 and
                // three bytes inside, k writes ")" at 10 and the run is [5, 11).
                monDebutParenthese = maPosition;
                Ecris(" (");
            }
            break;
        case 'L': EcrisLocutions(p); break;
        case 'N': Consomme(p, 4); break;
        case 'O': EcrisAntonymes(p); break;
        case 'P':
            Ecris("\r");
            Ecris(" - ");
            break;
        case 'Q': OuvreTitreRemarque(p); break;
        case 'R':
            monTexte.Mets(static_cast<unsigned char>(kCR));
            ++maPosition;
            break;
        case 'S': OuvreSouligne(p); break;
        case 'T':
            AvantOuvreAttention(p);
            OuvreAttention(p);
            break;
        case 'b': FermeSens(p); break;
        case 'c': FermeCouleur(p); break;
        case 'e': FermeGrisFonce(p); break;
        // Gets the address of the cursor, unlike the other handlers, because it may skip a heading
        // repeated in the text.
        case 'f': EcrisEnteteAntonymes(&p); break;
        case 'g': FermeGras(p); break;
        case 'i': FermeItalique(p); break;
        case 'k':
            monEtatEtiquette = kPasEtiquette;
            if (monDebutParenthese != -1) {
                Ecris(")");
                FermeStyle(monDebutParenthese, mesListes[kListeParenthese]);
            }
            break;
        case 'l':
        case 'z': EcrisTiret(p); break;
        case 'q': FermeTitreRemarque(p); break;
        case 's': FermeSouligne(p); break;
        case 't':
            AvantFermeAttention(p);
            FermeAttention(p);
            break;
        case 0x7C: OuvreCentre(p); break;
        case 0xA6: FermeCentre(p); break;
        default:
            // An unknown code writes nothing but takes a position.
            ++maPosition;
            break;
    }
}

// ---------------------------------------------------------------------------
// Virtual operations

void oSTstream::AjouteTexteBrut(const char* texte)
{
    if (texte == nullptr) return;
    const std::size_t n = std::strlen(texte);
    monTexte.Mets(texte, n);
    // Raw text moves the position but not monNbTraites or monDernierCar, and its bytes are not
    // interpreted: a '^' or a code byte in it would be written as it is.
    maPosition += static_cast<std::int32_t>(n);
}

void oSTstream::AjouteCar(char c)
{
    monTexte.Mets(static_cast<unsigned char>(c));
    ++maPosition;
}

void oSTstream::TraiteLosange(const char*)
{
    // At the start of a line the lozenge becomes a marker and a space stands in for it. Either
    // branch writes exactly one byte, matching the one position Ecris adds.
    if (mesLosanges != nullptr && (maPosition == 0 || EstDebutDeLigne(monDernierCar))) {
        AjouteMarqueur(mesLosanges, maPosition);
        monTexte.Mets(static_cast<unsigned char>(' '));
    } else {
        monTexte.Mets(kLosange);
    }
}

void oSTstream::TraiteDeuxPoints(const char*)
{
    monTexte.Mets(static_cast<unsigned char>(':'));
}

void oSTstream::TraiteEspaceInsecable(const char*)
{
    monTexte.Mets(kEspaceInsecable);
}

void oSTstream::TraiteCar(char c)
{
    if (monModeMots && monModeVedette && maCaptureVedette && monEtatEtiquette == kEtiquette) {
        // The headword is withheld: the position must not move for it.
        --maPosition;
        return;
    }
    monTexte.Mets(static_cast<unsigned char>(c == kLF ? kCR : c));
}

void oSTstream::NoteCar(const char* p)
{
    // Called after the byte was handled, so a headword withheld from the text by TraiteCar is
    // still kept here for EcrisAntonymes.
    if (monModeMots && monEtatEtiquette == kEtiquette && maCaptureVedette)
        maVedette.Mets(static_cast<unsigned char>(*p));
}

void oSTstream::ActiveModeVedette(const char*)
{
    monModeVedette = true;
    maLongueurVedette = 0;
}

void oSTstream::OuvreStyle(std::int32_t& debut)
{
    // Opening an open style changes nothing, so styles do not nest: bold opened at 3 and 5 and
    // closed at 8 and 10 gives the single run [3, 8).
    if (debut == -1) debut = maPosition;
}

void oSTstream::FermeStyle(std::int32_t& debut, Liste& liste)
{
    // A close without an open is ignored. Opening and closing at the same position adds an empty
    // run, which CreeTexteHTML drops.
    if (debut != -1) {
        AjoutePlage(liste, debut, maPosition);
        debut = -1;
    }
}

void oSTstream::OuvreGras(const char*)
{
    OuvreStyle(monDebutGras);
}
void oSTstream::FermeGras(const char*)
{
    FermeStyle(monDebutGras, mesListes[kListeGras]);
}
void oSTstream::OuvreSouligne(const char*)
{
    OuvreStyle(monDebutSouligne);
}
void oSTstream::FermeSouligne(const char*)
{
    FermeStyle(monDebutSouligne, mesListes[kListeSouligne]);
}
void oSTstream::OuvreItalique(const char*)
{
    OuvreStyle(monDebutItalique);
}
void oSTstream::FermeItalique(const char*)
{
    FermeStyle(monDebutItalique, mesListes[kListeItalique]);
}
void oSTstream::OuvreCentre(const char*)
{
    OuvreStyle(monDebutCentre);
}
void oSTstream::FermeCentre(const char*)
{
    FermeStyle(monDebutCentre, mesListes[kListeCentre]);
}

void oSTstream::OuvreCouleur(const char* p)
{
    const char chiffre = p[1];  // the NUL when the text ends here: no colour
    eCouleur couleur;
    switch (chiffre) {
        case '1': couleur = kCouleurRouge; break;
        case '2': couleur = kCouleurBleue; break;
        case '3': couleur = kCouleurVerte; break;
        case '4': couleur = kCouleurGris4; break;
        case '5': couleur = kCouleurGris5; break;
        case '6': couleur = kCouleurGris6; break;
        case '7': couleur = kCouleurMarron; break;
        default: return;
    }
    std::int32_t& debut = DebutCouleur(couleur);
    // The colour is already open and keeps its first start.
    if (debut != -1) return;
    if (couleur == kCouleurGris4 && maCouleurCourante != kAucuneCouleur) {
        // Gray 4 interrupts the current colour, which closes first.
        const eCouleur interrompue = maCouleurCourante;
        // This nested close resets maCouleurCourante, hence the copy above. maCouleurSauvee may be
        // set only afterwards, or FermeCouleur would see it and reopen a colour at once.
        Ecris("\vc");
        maCouleurSauvee = interrompue;
    }
    debut = maPosition;
    maCouleurCourante = couleur;
}

void oSTstream::FermeCouleur(const char*)
{
    if (maCouleurCourante != kAucuneCouleur) {
        FermeStyle(DebutCouleur(maCouleurCourante), ListeCouleur(maCouleurCourante));
        maCouleurCourante = kAucuneCouleur;
    }
    if (maCouleurSauvee != kAucuneCouleur) {
        // After an interruption by gray 4, green opens again.
        maCouleurSauvee = kAucuneCouleur;
        Ecris("\vC3");
    }
}

void oSTstream::OuvreTitreRemarque(const char*)
{
    OuvreStyle(monDebutTitreRemarque);
}

void oSTstream::FermeTitreRemarque(const char*)
{
    AjoutePlage(mesListes[kListeTitreRemarque], monDebutTitreRemarque, maPosition);
    monDebutTitreRemarque = -1;
}

void oSTstream::OuvreAttention(const char*)
{
    OuvreStyle(monDebutAttention);
}

void oSTstream::FermeAttention(const char*)
{
    AjoutePlage(mesListes[kListeAttention], monDebutAttention, maPosition);
    monDebutAttention = -1;
}

void oSTstream::OuvreGrisFonce(const char*)
{
    OuvreStyle(monDebutGrisFonce);
}
void oSTstream::FermeGrisFonce(const char*)
{
    FermeStyle(monDebutGrisFonce, mesListes[kListeGrisFonce]);
}

void oSTstream::AvantOuvreAttention(const char*) {}
void oSTstream::AvantFermeAttention(const char*) {}

void oSTstream::EcrisNiveau(const char* p)
{
    switch (*p) {
        case '0':
            monNiveauSens = 0;
            // AjouteLosange needs the list; without one, level 0 writes nothing and level 1 only
            // records the level.
            if (mesLosanges != nullptr) AjouteLosange();
            break;
        case '1':
            monNiveauSens = 1;
            if (mesLosanges != nullptr) {
                SautDeParagraphe();
                AjouteLosange();
            }
            break;
        case '2':
            monNiveauSens = 2;
            Ecris("\t");
            // Recorded after the tab and before the bullet, so that it covers the bullet alone:
            // with the tab at 8, the run is [9, 10) and the text goes on at 11.
            AjoutePlage(mesListes[kListeCouleurPuce], maPosition, maPosition + 1);
            AjouteTexteBrut("•\u00A0"_mr);
            break;
        case '3':
            monNiveauSens = 3;
            Ecris("\t");
            // When a level-3 colour run is already open it will cover this sign too, so no
            // separate run is added.
            if (monDebutCouleurNiveau3 == -1) AjoutePlage(mesListes[kListeCouleurNiveau3], maPosition, maPosition + 1);
            AjouteTexteBrut("°\u00A0"_mr);
            break;
        default: break;
    }
}

void oSTstream::EcrisTiret(const char*)
{
    Ecris("\r");
    AjouteTexteBrut("- ");
}

void oSTstream::EcrisLocutions(const char*)
{
    Ecris("\r\r");
    Ecris("\vGLocutions\vg :\r");
}

void oSTstream::OuvreSens(const char* p)
{
    const bool sens = *p == 'B';
    // In headword mode senses get neither a number nor a paragraph; FermeSens makes the same test
    // so that it closes only the bold opened here.
    if (!monModeVedette) {
        if (sens) SautDeParagraphe();
        Ecris("\vG");
        AjouteCar(static_cast<char>('0' + static_cast<unsigned char>(monCompteurSens & 0xFF)));
        AjouteTexteBrut(". ");
        ++monCompteurSens;
    }
    if (sens) {
        monEtatEtiquette = kEtiquette;
        if (monModeMots) {
            maVedette.Vide();
            maCaptureVedette = true;
            // Holds a starting count for now; FermeSens turns it into a length. Opened at 12 bytes
            // processed and closed at 17, the headword length is 5.
            maLongueurVedette = monNbTraites;
        }
    }
}

void oSTstream::FermeSens(const char* p)
{
    if (!monModeVedette) Ecris("\vg");
    if (*p == 'b') {
        monEtatEtiquette = kPasEtiquette;
        maLongueurVedette = monNbTraites - maLongueurVedette;
        maCaptureVedette = false;
    }
}

void oSTstream::AjouteLosange()
{
    // The marker comes before the spaces, so the lozenge is rendered ahead of them. It must be
    // added first, since both writes move the position.
    AjouteMarqueur(mesLosanges, maPosition);
    AjouteTexteBrut("  ");
    Ecris("  ");
}

bool oSTstream::EcrisDebutAntonymes()
{
    monNiveauSens = 1;
    SautDeParagraphe();
    AjouteMarqueur(&mesListes[kListeTriangles], maPosition);
    // The colour stays open on return: EcrisAntonymes closes it after the heading, while
    // EcrisEnteteAntonymes leaves that to a later colour code.
    if (monModeVedette) Ecris("\vC7");
    Ecris("    ");
    if (!monModeVedette) return false;
    // The heading must be written outside any label, or TraiteCar could withhold it as part of a
    // headword.
    monEtatEtiquette = kPasEtiquette;
    Ecris("Antonymes  ");
    return true;
}

void oSTstream::EcrisAntonymes(const char*)
{
    if (!EcrisDebutAntonymes()) return;
    Ecris("\vc");
    if (maLongueurVedette != 0) {
        Ecris("\vG");
        const long capture = maVedette.DonneTaille();
        // The count and the captured bytes can differ, since bytes read outside a label are
        // counted but not captured. Limiting one by the other keeps the copy inside the buffer: a
        // length of 8 with 5 bytes captured gives 5.
        const long n = std::clamp<long>(maLongueurVedette, 0, capture);
        // The copy supplies the terminating NUL that Ecris relies on.
        const std::string vedette(reinterpret_cast<const char*>(maVedette.DonneDonnees()), static_cast<std::size_t>(n));
        Ecris(vedette.c_str());
        Ecris("\vg");
    }
    Ecris(" —  "_mr);
}

void oSTstream::EcrisEnteteAntonymes(const char** curseur)
{
    // Outside headword mode no heading was written, so the cursor stays and the text's own heading
    // is parsed as usual.
    if (!EcrisDebutAntonymes()) return;
    // The text repeats the heading: its eleven bytes after the code are skipped.
    Consomme(*curseur, 11);
}
