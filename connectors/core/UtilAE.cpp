/*
 * Builds Apple events addressed to other processes, sends them and turns the replies into C++
 * values. Makers wrap raw values in descriptors, specifier builders nest these into references to
 * host objects, and the ready-made requests put the references in events whose replies go through
 * the readers. Makers and readers report trouble by throwing, while many of the requests catch it
 * and answer 0, false or an empty text, so a caller of those cannot tell a refusal from a real
 * empty answer. Sending through EnvoieSurFil depends on the calling thread, because a secondary
 * thread needs a reply port of its own.
 */
#include "connectors/core/UtilAE.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/io/DatesEtProcessus.h"
#include "platform/appleevents/CanalReponseAE.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/runloop/FilPrincipal.h"

using namespace plat;

namespace {

constexpr OSType kAECoreSuite = CodeQuatreCar("core");
constexpr OSType kAEMiscStandards = CodeQuatreCar("misc");
constexpr OSType kAEGetData = CodeQuatreCar("getd");
constexpr OSType kAESetData = CodeQuatreCar("setd");
constexpr OSType kAECountElements = CodeQuatreCar("cnte");
constexpr OSType kAEDoObjectsExist = CodeQuatreCar("doex");
constexpr OSType kAESelect = CodeQuatreCar("slct");
constexpr OSType kAEDoScript = CodeQuatreCar("dosc");
constexpr OSType kAEMakeObjectsVisible = CodeQuatreCar("mvis");
constexpr OSType keyAERequestedType = CodeQuatreCar("rtyp");
constexpr OSType keyAEObjectClass = CodeQuatreCar("kocl");
constexpr OSType keyAEData = CodeQuatreCar("data");
constexpr OSType pSelection = CodeQuatreCar("sele");
constexpr OSType pContents = CodeQuatreCar("pcnt");
constexpr OSType pLength = CodeQuatreCar("leng");
constexpr OSType pOffset = CodeQuatreCar("ofse");
constexpr OSType pIndex = CodeQuatreCar("pidx");
constexpr OSType pName = CodeQuatreCar("pnam");
constexpr OSType pVersion = CodeQuatreCar("vers");
constexpr OSType pTextStyles = CodeQuatreCar("txst");
constexpr OSType keyAEOnStyles = CodeQuatreCar("onst");
constexpr OSType kSuperscript = CodeQuatreCar("Supr");
constexpr OSType cText = CodeQuatreCar("ctxt");
constexpr OSType cChar = CodeQuatreCar("cha ");
constexpr OSType cWindow = CodeQuatreCar("cwin");
constexpr OSType cDocument = CodeQuatreCar("docu");
constexpr OSType cFootnote = CodeQuatreCar("cFtn");
constexpr OSType typeCurrentContainer = CodeQuatreCar("ccnt");
constexpr OSType typePascalString = CodeQuatreCar("pstr");
constexpr OSType typeCString = CodeQuatreCar("cstr");
constexpr OSType keyTexteur = CodeQuatreCar("txtr");

// Used as the container of a specifier, the null descriptor stands for the application itself. It
// is built on first use and lives until the process ends, so the returned reference can be kept.
const AEDesc& Nul()
{
    static const AEDesc nul;
    return nul;
}

// Every coercion failure becomes kErrCoercionLecteur and the original code is dropped. Callers
// here that must report the real code, such as DonneNiemeDesc and LisParametre, go to CoercionsAE
// directly.
void Coerce(const AEDesc& de, DescType type, AEDesc& vers)
{
    if (CoercionsAE::Coerce(de, type, vers) != noErr) throw UtilAE::kErrCoercionLecteur;
}

// Returns the specifier by value so that calls can nest, the innermost being the outermost
// container: Propriete(pContents, Propriete(pSelection, Nul())) reads as the contents of the
// selection of the application.
AEDesc Propriete(OSType propriete, const AEDesc& conteneur)
{
    AEDesc spec;
    UtilAE::CreeSpecPropriete(propriete, conteneur, spec);
    return spec;
}

// getd of `objet`, its reply '----' as `type`.
void Getd(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, DescType type, bool rtypUnicode = false)
{
    StAppleEvent ae(kAECoreSuite, kAEGetData, cible);
    ae.AjouteParametre(keyDirectObject, objet);
    // This parameter asks the host itself for Unicode. Without it, `type` is used only to read the
    // reply, and the host picks the form in which it sends the text.
    if (rtypUnicode) ae.AjouteParametre(keyAERequestedType, AEDesc::Code(typeType, typeUnicodeText));
    ae.EnvoieEtLisReponse(type, sortie);
}

// A failed request, a refused property or an unreadable reply gives 0, the same as a true 0. The
// selection, length and index requests further down inherit this.
long GetdEntier(const AEDesc& cible, const AEDesc& objet, OSType propriete)
{
    try {
        AEDesc r;
        Getd(cible, Propriete(propriete, objet), r, typeSInt32);
        return UtilAE::LisEntierDesc(r);
    } catch (...) {
        return 0;
    }
}

// The bounds have a container apart from that of the range. CreeSpecIntervalle passes the same
// object for both, while CreeSpecIntervalleCourant gives the bounds the current-container marker,
// so that the host resolves them relative to the range's container.
AEDesc Intervalle(long debut, long fin, OSType classeBornes, const AEDesc& conteneurBornes, const AEDesc& conteneur,
                  OSType classe)
{
    AEDesc bDebut, bFin, spec;
    UtilAE::CreeSpecIndex(debut, classeBornes, conteneurBornes, bDebut);
    UtilAE::CreeSpecIndex(fin, classeBornes, conteneurBornes, bFin);
    return DesignateursAE::CreeSpecObjet(classe, conteneur, formRange, DesignateursAE::CreeIntervalle(bDebut, bFin));
}

// Serial numbers here carry the Unix pid in the low half with a high half of 0.
// DonneSignatureProcessus undoes the same convention, so both must change together.
ProcessSerialNumber PSN(pid_t pid)
{
    ProcessSerialNumber psn;
    psn.highLongOfPSN = 0;
    psn.lowLongOfPSN = static_cast<uint32_t>(pid);
    return psn;
}

// The result speaks for the building and the sending. An error number that the host put inside its
// reply is not looked at here; DemarreService reads it afterwards. Only exceptions of type OSErr
// become a result, others go through to the caller.
OSErr EnvoieAuProcessus(const ProcessSerialNumber& psn, AEEventClass classe, AEEventID id, AppleEvent& reponse,
                        long delai)
{
    try {
        AEDesc cible;
        UtilAE::CreeAdresseClient(psn, cible);
        AppleEvent evt = AEDesc::Evenement(classe, id, cible, -1, 0);
        return UtilAE::EnvoieSurFil(evt, reponse, delai);
    } catch (OSErr e) {
        return e;
    }
}

}  // namespace

OSType DonneSignatureProcessus(const ProcessSerialNumber& psn)
{
    // The pair (0, kCurrentProcess) is a marker and not a pid, so it is replaced by the real pid
    // before the lookup. Otherwise the low half is taken as the pid.
    pid_t pid =
        psn.highLongOfPSN == 0 && psn.lowLongOfPSN == kCurrentProcess ? getpid() : static_cast<pid_t>(psn.lowLongOfPSN);
    OSType signature = 0;
    if (psn.highLongOfPSN != 0 || !ProcessusAE::Signature(pid, signature)) return CodeQuatreCar("????");
    return signature;
}

// ---- Descriptors and events

void UtilAE::DupliqueDesc(const AEDesc& de, AEDesc& vers)
{
    vers = de;
}

void UtilAE::CreeListe(AEDescList& liste)
{
    liste = AEDesc::Liste();
}

void UtilAE::MetsDescDansListe(AEDescList& liste, const AEDesc& desc, long index)
{
    if (!liste.EstListe()) throw kErrMauvaisType;
    if (!liste.MetsItem(index, desc)) throw kErrIndexIllegal;
}

// Three failures are kept apart: kErrMauvaisType when `liste` is no list, kErrIndexIllegal when
// there is no such item, and the coercion's own code when the item cannot become `type`.
void UtilAE::DonneNiemeDesc(const AEDescList& liste, long n, AEDesc& sortie, DescType type)
{
    if (!liste.EstListe()) throw kErrMauvaisType;
    const AEDesc* item = liste.Item(n);
    if (item == nullptr) throw kErrIndexIllegal;
    OSErr err = CoercionsAE::Coerce(*item, type, sortie);
    if (err != noErr) throw err;
}

long UtilAE::CompteElements(const AEDescList& liste)
{
    if (!liste.EstListe()) throw kErrMauvaisType;
    return liste.Compte();
}

void UtilAE::DonneAdresseExpediteur(const AppleEvent& evenement, ProcessSerialNumber& psn)
{
    const AEDesc* adresse = evenement.Attribut(keyAddressAttr);
    AEDesc p;
    OSErr err = adresse == nullptr ? errAEDescNotFound : CoercionsAE::Coerce(*adresse, typeProcessSerialNumber, p);
    // The size is checked here so that a wrong one takes the fallback below. Left to LisPSNDesc it
    // would throw before `psn` had been given a value.
    if (err == noErr && p.Donnees().size() != 8) err = errAECoercionFail;
    if (err != noErr) {
        // The caller's `psn` is set to the current process before the throw, so even a caller that
        // catches the error and goes on holds a defined value.
        psn.highLongOfPSN = 0;
        psn.lowLongOfPSN = kCurrentProcess;
        throw err;
    }
    psn = LisPSNDesc(p);
}

// ---- Makers

void UtilAE::CreeAdresseSignature(OSType signature, AEDesc& desc)
{
    desc = AEDesc::Code(typeApplSignature, signature);
}

void UtilAE::CreeAdresseClient(const ProcessSerialNumber& psn, AEDesc& desc)
{
    // The eight bytes are written high half first and most significant byte first, whatever the
    // machine's own order. A pid of 4660 (0x1234) gives 00 00 00 00 00 00 12 34, which LisPSNDesc
    // reads back in the same order.
    uint8_t o[8];
    for (int i = 0; i < 4; ++i) {
        o[i] = static_cast<uint8_t>(psn.highLongOfPSN >> (24 - 8 * i));
        o[4 + i] = static_cast<uint8_t>(psn.lowLongOfPSN >> (24 - 8 * i));
    }
    desc = AEDesc(typeProcessSerialNumber, o, 8);
}

void UtilAE::CreeDescEnum(OSType valeur, AEDesc& desc)
{
    desc = AEDesc::Code(typeEnumerated, valeur);
}

void UtilAE::CreeDescType(OSType valeur, AEDesc& desc)
{
    desc = AEDesc::Code(typeType, valeur);
}

void UtilAE::CreeDescNul(AEDesc& desc)
{
    desc = AEDesc();
}

void UtilAE::CreeDescBooleen(bool valeur, AEDesc& desc)
{
    desc = AEDesc::Booleen(valeur);
}

void UtilAE::CreeDescIndex(long index, AEDesc& desc)
{
    desc = AEDesc::Entier32(static_cast<int32_t>(index));
}

void UtilAE::CreeDescTexte(const char* texte, AEDesc& desc)
{
    // A null pointer gives a descriptor of no bytes, and strlen is not reached. The bytes go out
    // as they are, with no conversion of their encoding.
    desc = AEDesc(typeChar, texte, texte == nullptr ? 0 : std::strlen(texte));
}

void UtilAE::CreeDescUniTexte(const UniChaine& texte, AEDesc& desc)
{
    std::u16string_view v = texte.Vue();
    // The descriptor's size counts bytes, hence two per UTF-16 unit: a text of 5 units makes 10
    // bytes. The units keep the order they have in memory, and no byte order mark is added.
    desc = AEDesc(typeUnicodeText, v.data(), v.size() * 2);
}

// ---- Object specifiers

void UtilAE::CreeSpecPropriete(OSType propriete, const AEDesc& conteneur, AEDesc& spec)
{
    spec = DesignateursAE::CreeSpecObjet(cProperty, conteneur, formPropertyID, AEDesc::Code(typeType, propriete));
}

void UtilAE::CreeSpecNom(OSType classe, const char* nom, const AEDesc& conteneur, AEDesc& spec)
{
    AEDesc cle;
    CreeDescTexte(nom, cle);
    spec = DesignateursAE::CreeSpecObjet(classe, conteneur, formName, cle);
}

void UtilAE::CreeSpecNom(OSType classe, const AEDesc& nom, const AEDesc& conteneur, AEDesc& spec)
{
    spec = DesignateursAE::CreeSpecObjet(classe, conteneur, formName, nom);
}

void UtilAE::CreeSpecNomSansConteneur(OSType classe, const char* nom, AEDesc& spec)
{
    CreeSpecNom(classe, nom, Nul(), spec);
}

void UtilAE::CreeSpecIndex(long index, OSType classe, const AEDesc& conteneur, AEDesc& spec)
{
    spec = DesignateursAE::CreeSpecObjet(classe, conteneur, formAbsolutePosition,
                                         AEDesc::Entier32(static_cast<int32_t>(index)));
}

void UtilAE::CreeSpecAbsolu(OSType ordinal, OSType classe, const AEDesc& conteneur, AEDesc& spec)
{
    // An ordinal such as kAEAll shares the key form of a plain index. The typeAbsoluteOrdinal of
    // the key is what lets the host tell "all" from a number.
    spec = DesignateursAE::CreeSpecObjet(classe, conteneur, formAbsolutePosition,
                                         AEDesc::Code(typeAbsoluteOrdinal, ordinal));
}

void UtilAE::CreeSpecIntervalle(long debut, long fin, OSType classeBornes, const AEDesc& conteneur, OSType classe,
                                AEDesc& spec)
{
    spec = Intervalle(debut, fin, classeBornes, conteneur, conteneur, classe);
}

void UtilAE::CreeSpecIntervalleCourant(long debut, long fin, OSType classeBornes, const AEDesc& conteneur,
                                       OSType classe, AEDesc& spec)
{
    spec = Intervalle(debut, fin, classeBornes, AEDesc(typeCurrentContainer, nullptr, 0), conteneur, classe);
}

void UtilAE::CreeSpecFenetreDevant(AEDesc& spec)
{
    CreeSpecIndex(1, cWindow, Nul(), spec);
}

void UtilAE::CreeSpecDocumentDevant(AEDesc& spec)
{
    CreeSpecIndex(1, cDocument, Nul(), spec);
}

// ---- Readers

size_t UtilAE::LisDonneesDesc(const AEDesc& desc, DescType type, void* tampon, size_t taille)
{
    AEDesc c;
    Coerce(desc, type, c);
    // A result held as a list or record has no flat bytes to copy, so it is refused like a failed
    // coercion.
    if (c.DonneForme() != AEDesc::Forme::Octets) throw kErrCoercionLecteur;
    size_t n = std::min(taille, c.Donnees().size());
    if (n > 0) std::memcpy(tampon, c.Donnees().data(), n);
    // Returns the full size of the coerced data, not the number of bytes copied. The fixed-size
    // readers rely on this: they demand exactly 1, 2, 4 or 8, so data that is too long is refused
    // as surely as data that is too short.
    return c.Donnees().size();
}

int32_t UtilAE::LisEntierDesc(const AEDesc& desc)
{
    uint8_t o[4] = {};
    if (LisDonneesDesc(desc, typeSInt32, o, 4) != 4) throw kErrCoercionLecteur;
    // The bytes are assembled most significant first, independently of the machine: 00 00 01 2C
    // gives 300 and FF FF FF FE gives -2. Shifting in uint32_t keeps the top byte from overflowing
    // a signed int.
    return static_cast<int32_t>((uint32_t{o[0]} << 24) | (uint32_t{o[1]} << 16) | (uint32_t{o[2]} << 8) | o[3]);
}

int16_t UtilAE::LisCourtDesc(const AEDesc& desc)
{
    uint8_t o[2] = {};
    if (LisDonneesDesc(desc, typeSInt16, o, 2) != 2) throw kErrCoercionLecteur;
    return static_cast<int16_t>((o[0] << 8) | o[1]);
}

OSType UtilAE::LisTypeDesc(const AEDesc& desc)
{
    uint8_t o[4] = {};
    if (LisDonneesDesc(desc, typeType, o, 4) != 4) throw kErrCoercionLecteur;
    return (OSType{o[0]} << 24) | (OSType{o[1]} << 16) | (OSType{o[2]} << 8) | o[3];
}

ProcessSerialNumber UtilAE::LisPSNDesc(const AEDesc& desc)
{
    uint8_t o[8] = {};
    if (LisDonneesDesc(desc, typeProcessSerialNumber, o, 8) != 8) throw kErrCoercionLecteur;
    ProcessSerialNumber psn;
    psn.highLongOfPSN = (uint32_t{o[0]} << 24) | (uint32_t{o[1]} << 16) | (uint32_t{o[2]} << 8) | o[3];
    psn.lowLongOfPSN = (uint32_t{o[4]} << 24) | (uint32_t{o[5]} << 16) | (uint32_t{o[6]} << 8) | o[7];
    return psn;
}

size_t UtilAE::LisVersionDesc(const AEDesc& desc, void* tampon, size_t taille)
{
    // The result is the size of the version data capped at 518, not the count of bytes written to
    // `tampon`. The two agree for a buffer of 518 bytes, which is what both
    // DonneVersionApplication methods pass before they use the result as a limit for reading.
    return std::min<size_t>(LisDonneesDesc(desc, typeVersion, tampon, std::min<size_t>(taille, 518)), 518);
}

bool UtilAE::LisBooleenDesc(const AEDesc& desc)
{
    uint8_t o = 0;
    if (LisDonneesDesc(desc, typeBoolean, &o, 1) != 1) throw kErrCoercionLecteur;
    return o != 0;
}

void UtilAE::LisTexteDesc(const AEDesc& desc, char* tampon, size_t taille)
{
    if (tampon == nullptr || taille == 0) return;
    tampon[0] = '\0';
    // UTF-16 text is converted through UniChaine to Mac Roman, since its raw bytes would be
    // useless in a char buffer. This path throws when the text cannot be decoded, and the buffer
    // then holds the empty string set just above.
    if (desc.Type() == typeUnicodeText || desc.Type() == typeUTF16ExternalRepresentation) {
        UniChaine texte;
        LisUniChaineDesc(desc, texte);
        texte.PreteCString(UniChaine::kCodageMacRoman, static_cast<unsigned>(taille), tampon);
        return;
    }
    AEDesc c;
    const AEDesc* source = &desc;
    // When the data cannot become typeChar, its own bytes are copied unchanged instead of failing.
    if (CoercionsAE::Coerce(desc, typeChar, c) == noErr) source = &c;
    // One byte is kept for the final NUL, so a buffer of 8 receives at most 7 bytes and longer
    // text is cut. The early return for a size of 0 keeps the subtraction from wrapping round.
    size_t n = std::min(taille - 1, source->Donnees().size());
    if (n > 0) std::memcpy(tampon, source->Donnees().data(), n);
    tampon[n] = '\0';
}

// UTF-16 is decoded directly, and any other type is first coerced to UTF-8. `texte` is assigned
// only at the end, so a throw leaves the caller's text as it was.
void UtilAE::LisUniChaineDesc(const AEDesc& desc, UniChaine& texte)
{
    std::u16string unites;
    if (desc.Type() == typeUnicodeText || desc.Type() == typeUTF16ExternalRepresentation) {
        if (!CoercionsAE::TexteUtf16(desc, unites)) throw kErrCoercionLecteur;
    } else {
        AEDesc c;
        Coerce(desc, typeUTF8Text, c);
        if (!CoercionsAE::TexteUtf16(c, unites)) throw kErrCoercionLecteur;
    }
    texte = UniChaine(reinterpret_cast<const UniChar*>(unites.data()), static_cast<int>(unites.size()));
}

void UtilAE::LisUniChaineDescOuVide(const AEDesc& desc, UniChaine& texte)
{
    LisUniChaineDesc(desc, texte);
    // 'msng' is the Apple event code for a missing value, which can arrive as those four letters
    // of text. The whole text must match, so a longer text that contains them is kept.
    if (texte.Vue() == u"msng") texte = UniChaine();
}

// Unlike the other text readers this one does not let a failure out: a null descriptor, a failed
// coercion and a text equal to `remplacant` all give an empty string. `remplacant` may be null,
// and then nothing is compared.
void UtilAE::LisChaineDesc(const AEDesc& desc, std::string& chaine, const char* remplacant)
{
    chaine.clear();
    if (desc.Type() == typeNull) return;
    try {
        AEDesc c;
        Coerce(desc, typeUTF8Text, c);
        chaine.assign(c.Donnees().begin(), c.Donnees().end());
        if (remplacant != nullptr && chaine == remplacant) chaine.clear();
    } catch (...) {
        chaine.clear();
    }
}

OSErr UtilAE::LisParametre(const AEDesc& evenement, AEKeyword motCle, DescType type, AEDesc& desc)
{
    auto lis = [&](const AEDesc& source) -> OSErr {
        const AEDesc* p = source.Parametre(motCle);
        if (p == nullptr) return errAEDescNotFound;
        return CoercionsAE::Coerce(*p, type, desc);
    };
    // An event or a record is read directly, and a missing or unsuitable parameter comes back as
    // an error code.
    if (evenement.Type() == typeAppleEvent || evenement.Type() == typeAERecord) return lis(evenement);
    // A null event counts as success but leaves `desc` untouched. That is why LisVersionRequete
    // and LisOuvrage also check the descriptor's type before reading it.
    if (evenement.Type() == typeNull) return noErr;
    AEDesc enregistrement;
    OSErr err = CoercionsAE::Coerce(evenement, typeAERecord, enregistrement);
    if (err != noErr) throw err;
    err = lis(enregistrement);
    // For a descriptor that had to be coerced to a record, only "not found" comes back as a code,
    // and a parameter of the wrong type is thrown. Callers of LisParametre must be ready for both
    // ways.
    if (err != noErr && err != errAEDescNotFound) throw err;
    return err;
}

void UtilAE::LisParametreOptionnel(const AEDesc& evenement, AEKeyword motCle, DescType type, StAEDescriptor& desc)
{
    // Emptied first, so that an absent parameter leaves an empty descriptor and not the value of
    // an earlier reading. A parameter that is present but cannot be coerced still throws.
    desc.Vide();
    OSErr err = LisParametre(evenement, motCle, type, desc.mDesc);
    if (err != noErr && err != errAEDescNotFound) throw err;
}

// An absent parameter throws errAEDescNotFound here, whereas LisParametreOptionnel accepts it. A
// null event passes without a throw and leaves `desc` empty.
void UtilAE::LisParametreObligatoire(const AEDesc& evenement, AEKeyword motCle, DescType type, StAEDescriptor& desc)
{
    desc.Vide();
    OSErr err = LisParametre(evenement, motCle, type, desc.mDesc);
    if (err != noErr) throw err;
}

OSType UtilAE::DonneFormeSpec(const AEDesc& spec)
{
    const AEDesc* forme = spec.Parametre(keyAEKeyForm);
    if (forme == nullptr) throw errAEDescNotFound;
    AEDesc c;
    Coerce(*forme, typeEnumerated, c);
    return CodeDesDonnees(c.Donnees());
}

OSType UtilAE::DonneClasseSpec(const AEDesc& spec)
{
    const AEDesc* classe = spec.Parametre(keyAEDesiredClass);
    if (classe == nullptr) throw errAEDescNotFound;
    return LisTypeDesc(*classe);
}

void UtilAE::DonneCleSpec(const AEDesc& spec, AEDesc& cle)
{
    const AEDesc* c = spec.Parametre(keyAEKeyData);
    if (c == nullptr) throw errAEDescNotFound;
    cle = *c;
}

// Replaces a specifier by its container, so repeated calls climb one level at a time. At the top,
// where the container is null or absent, it returns false and `spec` stays as it was.
bool UtilAE::DonneConteneurSpec(AEDesc& spec)
{
    const AEDesc* c = spec.Parametre(keyAEContainer);
    if (c == nullptr || c->Type() == typeNull) return false;
    // `c` points inside `spec`, so the container is copied out first. Assigning to `spec` straight
    // from it would overwrite the source during the copy.
    AEDesc conteneur = *c;
    spec = std::move(conteneur);
    return true;
}

void UtilAE::DonneBornesIntervalle(const AEDesc& spec, AEDesc& debut, AEDesc& fin)
{
    AEDesc cle;
    DonneCleSpec(spec, cle);
    const AEDesc* star = cle.Parametre(keyAERangeStart);
    const AEDesc* stop = cle.Parametre(keyAERangeStop);
    if (star == nullptr || stop == nullptr) throw errAEDescNotFound;
    // Each bound is itself a specifier, and what is handed back is its key, not the whole. For a
    // range built by CreeSpecIntervalle from 5 to 9, `debut` and `fin` receive the integer
    // descriptors 5 and 9.
    DonneCleSpec(*star, debut);
    DonneCleSpec(*stop, fin);
}

// Does not throw for a wrong type, unlike CompteElements: something that is no list contains
// nothing, and an item that cannot be read as an enumerator is skipped.
bool UtilAE::ListeContientEnum(const AEDescList& liste, OSType valeur)
{
    if (!liste.EstListe()) return false;
    for (const auto& [cle, item] : liste.Elements()) {
        AEDesc c;
        if (CoercionsAE::Coerce(item, typeEnumerated, c) == noErr && CodeDesDonnees(c.Donnees()) == valeur) {
            return true;
        }
    }
    return false;
}

// ---- Sending

OSErr UtilAE::EnvoieSurFil(const AppleEvent& evenement, AppleEvent& reponse, long delai)
{
    // The main thread sends the event as it stands. Any other thread first gets its own reply
    // channel, and if that cannot be had its error is returned and nothing is sent.
    if (EstFilPrincipal()) {
        return EnvoiAE::Envoie(evenement, &reponse, kAEWaitReply | kAENeverInteract, static_cast<int32_t>(delai));
    }
    CanalReponseAE* canal = nullptr;
    OSErr err = CanalReponseAE::PourCeFil(canal);
    if (err != noErr) return err;
    // The caller's event is const and may be sent again from another thread, so the reply port of
    // this thread goes on a copy.
    AppleEvent avecPort = evenement;
    avecPort.MetsAttribut(keyReplyPortAttr, AEDesc::Code(typeMachPort, canal->Numero()));
    return EnvoiAE::Envoie(avecPort, &reponse, kAEWaitReply | kAENeverInteract, static_cast<int32_t>(delai));
}

// ---- Ready-made requests

void UtilAE::DonneDonnees(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, DescType type)
{
    Getd(cible, objet, sortie, type);
}

void UtilAE::DonnePropriete(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, OSType propriete, DescType type)
{
    Getd(cible, Propriete(propriete, objet), sortie, type);
}

// Despite the general name, the property requested is fixed: it is the selection of `objet`.
bool UtilAE::DonneProprieteOuFaux(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, DescType type)
{
    try {
        Getd(cible, Propriete(pSelection, objet), sortie, type);
        return true;
    } catch (...) {
        return false;
    }
}

void UtilAE::DonneProprieteDeProp(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, OSType prop1, OSType prop2,
                                  DescType type)
{
    // `prop1` is taken from the object and `prop2` from the result, so the order matters:
    // pSelection then pLength asks for the length of the selection.
    Getd(cible, Propriete(prop2, Propriete(prop1, objet)), sortie, type);
}

void UtilAE::DonneObjetParNom(const AEDesc& cible, OSType classe, const char* nom, const AEDesc& conteneur,
                              AEDesc& sortie, DescType type)
{
    AEDesc spec;
    CreeSpecNom(classe, nom, conteneur, spec);
    Getd(cible, spec, sortie, type);
}

void UtilAE::DonneObjetParIndex(const AEDesc& cible, OSType classe, long index, const AEDesc& conteneur, AEDesc& sortie,
                                DescType type)
{
    AEDesc spec;
    CreeSpecIndex(index, classe, conteneur, spec);
    Getd(cible, spec, sortie, type);
}

void UtilAE::DonneTexteEntier(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, DescType type, bool unicode)
{
    AEDesc spec;
    // Asks for all the text elements of the object, not for the object itself, because some
    // objects, a document for instance, are not text.
    CreeSpecAbsolu(kAEAll, cText, objet, spec);
    Getd(cible, spec, sortie, type, unicode);
}

bool UtilAE::DonneTexte(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, bool unicode)
{
    try {
        // `unicode` acts twice: it puts the requested type in the event and sets the type in which
        // the reply is read. The UniChaine overload passes true, the char buffer overload false.
        Getd(cible, objet, sortie, unicode ? typeUnicodeText : typeChar, unicode);
        return true;
    } catch (...) {
        return false;
    }
}

bool UtilAE::DonneTexte(const AEDesc& cible, const AEDesc& objet, char* tampon, size_t taille)
{
    // The buffer is emptied before sending, so it holds a valid string even when the request
    // fails. With a null or zero-sized buffer the request is still sent, and true then only means
    // that the host answered.
    if (tampon != nullptr && taille > 0) tampon[0] = '\0';
    AEDesc r;
    if (!DonneTexte(cible, objet, r, false)) return false;
    try {
        LisTexteDesc(r, tampon, taille);
        return true;
    } catch (...) {
        return false;
    }
}

bool UtilAE::DonneTexte(const AEDesc& cible, const AEDesc& objet, UniChaine& texte)
{
    texte = UniChaine();
    AEDesc r;
    if (!DonneTexte(cible, objet, r, true)) return false;
    try {
        LisUniChaineDesc(r, texte);
        return true;
    } catch (...) {
        return false;
    }
}

bool UtilAE::DonneTexteIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin, UniChaine& texte)
{
    try {
        AEDesc spec;
        // The bounds are passed on unchanged as character indexes. In the object model these start
        // at 1 and include both ends, so 3 and 5 ask for three characters; a caller with offsets
        // from 0 and an exclusive end has to convert.
        CreeSpecIntervalle(debut, fin, cChar, objet, cText, spec);
        return DonneTexte(cible, spec, texte);
    } catch (...) {
        texte = UniChaine();
        return false;
    }
}

// Nothing is caught here, so an error thrown while building or sending reaches the caller, unlike
// in the text and selection setters below.
void UtilAE::MetsPropriete(const AEDesc& cible, const AEDesc& objet, const AEDesc& donnees, OSType propriete)
{
    StAppleEvent ae(kAECoreSuite, kAESetData, cible);
    ae.AjouteParametre(keyDirectObject, Propriete(propriete, objet));
    ae.AjouteParametre(keyAEData, donnees);
    ae.Envoie(1);
}

void UtilAE::MetsProprieteEtLisReponse(const AEDesc& cible, const AEDesc& objet, const AEDesc& donnees,
                                       OSType propriete, AEDesc& sortie, DescType type)
{
    StAppleEvent ae(kAECoreSuite, kAESetData, cible);
    ae.AjouteParametre(keyDirectObject, Propriete(propriete, objet));
    ae.AjouteParametre(keyAEData, donnees);
    ae.EnvoieEtLisReponse(type, sortie);
}

void UtilAE::MetsProprieteEtLisReponse(const AEDesc& cible, const AEDesc& objet, const AEDesc& donnees, OSType prop1,
                                       OSType prop2, AEDesc& sortie, DescType type)
{
    StAppleEvent ae(kAECoreSuite, kAESetData, cible);
    ae.AjouteParametre(keyDirectObject, Propriete(prop2, Propriete(prop1, objet)));
    ae.AjouteParametre(keyAEData, donnees);
    ae.EnvoieEtLisReponse(type, sortie);
}

namespace {

// Common end of both MetsTexteIntervalle methods, which differ only in the type of the text.
// Failures are swallowed, so a caller that must know whether the host took the text has to read it
// back.
void MetsIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin, const AEDesc& donnees)
{
    try {
        AEDesc spec;
        UtilAE::CreeSpecIntervalle(debut, fin, cChar, objet, cText, spec);
        StAppleEvent ae(kAECoreSuite, kAESetData, cible);
        ae.AjouteParametre(keyDirectObject, spec);
        ae.AjouteParametre(keyAEData, donnees);
        ae.Envoie(1);
    } catch (...) {
    }
}

// Sends without caring for the outcome.
void EnvoieSansErreur(StAppleEvent& ae, bool avecReponse)
{
    // With a reply wanted, the result code of the send is ignored as well as exceptions. Only the
    // sending is covered: the callers build their specifiers and parameters before this, and an
    // error thrown there still leaves them.
    try {
        if (avecReponse) {
            UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, UtilAE::sDelaiMaxAE);
        } else {
            ae.Envoie(1);
        }
    } catch (...) {
    }
}

}  // namespace

void UtilAE::MetsTexteIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin, const UniChaine& texte)
{
    AEDesc d;
    CreeDescUniTexte(texte, d);
    MetsIntervalle(cible, objet, debut, fin, d);
}

void UtilAE::MetsTexteIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin, const char* texte)
{
    AEDesc d;
    CreeDescTexte(texte, d);
    MetsIntervalle(cible, objet, debut, fin, d);
}

void UtilAE::RemplaceSelection(const UniChaine& texte, const AEDesc& cible)
{
    try {
        AEDesc d, r;
        CreeDescUniTexte(texte, d);
        StAppleEvent ae(kAECoreSuite, kAESetData, cible);
        // The target is the contents of the application's selection, so the selected text itself
        // is replaced. Setting pSelection, as SelectionneIntervalle does, would move the selection
        // instead.
        ae.AjouteParametre(keyDirectObject, Propriete(pContents, Propriete(pSelection, Nul())));
        ae.AjouteParametre(keyAEData, d);
        // The wildcard type accepts whatever the host replies; the value itself is not used.
        ae.EnvoieEtLisReponse(typeWildCard, r);
    } catch (...) {
    }
}

void UtilAE::MetsSelectionTexte(const char* texte, const AEDesc& cible, const AEDesc& objet)
{
    AEDesc d;
    CreeDescTexte(texte, d);
    StAppleEvent ae(kAECoreSuite, kAESetData, cible);
    ae.AjouteParametre(keyDirectObject, Propriete(pSelection, objet));
    ae.AjouteParametre(keyAEData, d);
    EnvoieSansErreur(ae, true);
}

void UtilAE::VideSelection(const AEDesc& cible)
{
    StAppleEvent ae(kAECoreSuite, kAESetData, cible);
    ae.AjouteParametre(keyDirectObject, Propriete(pSelection, Nul()));
    // Giving the selection a null value is how the host is asked to select nothing.
    ae.AjouteParametre(keyAEData, Nul());
    EnvoieSansErreur(ae, true);
}

void UtilAE::SelectionneIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin)
{
    AEDesc spec;
    CreeSpecIntervalle(debut, fin, cChar, objet, cText, spec);
    StAppleEvent ae(kAECoreSuite, kAESetData, cible);
    ae.AjouteParametre(keyDirectObject, Propriete(pSelection, Nul()));
    // The new value is a reference to the range and not its text, so the host moves its selection
    // there. SelectionneObjet gets a similar effect with a select event, for a range of any class.
    ae.AjouteParametre(keyAEData, spec);
    EnvoieSansErreur(ae, true);
}

void UtilAE::SelectionneObjet(const AEDesc& cible, const AEDesc& conteneur, long debut, long fin, OSType classeBornes,
                              OSType classe)
{
    AEDesc spec;
    CreeSpecIntervalle(debut, fin, classeBornes, conteneur, classe, spec);
    StAppleEvent ae(kAEMiscStandards, kAESelect, cible);
    ae.AjouteParametre(keyDirectObject, spec);
    EnvoieSansErreur(ae, false);
}

void UtilAE::RendsVisibleSelection(const AEDesc& cible)
{
    StAppleEvent ae(kAEMiscStandards, kAEMakeObjectsVisible, cible);
    ae.AjouteParametre(keyDirectObject, Propriete(pSelection, Nul()));
    EnvoieSansErreur(ae, true);
}

void UtilAE::ExecuteScript(const AEDesc& cible, const char* texte)
{
    AEDesc d;
    CreeDescTexte(texte, d);
    StAppleEvent ae(kAEMiscStandards, kAEDoScript, cible);
    ae.AjouteParametre(keyDirectObject, d);
    EnvoieSansErreur(ae, true);
}

// A failure gives 0, the same as a container without such elements. CompteCaracteres inherits
// this, so its 0 does not prove that the text is empty.
long UtilAE::CompteObjets(const AEDesc& cible, OSType classe, const AEDesc& conteneur)
{
    try {
        AEDesc r;
        StAppleEvent ae(kAECoreSuite, kAECountElements, cible);
        ae.AjouteParametre(keyDirectObject, conteneur);
        ae.AjouteParametre(keyAEObjectClass, AEDesc::Code(typeType, classe));
        ae.EnvoieEtLisReponse(typeSInt32, r);
        return LisEntierDesc(r);
    } catch (...) {
        return 0;
    }
}

long UtilAE::CompteCaracteres(const AEDesc& cible, const AEDesc& objet)
{
    return CompteObjets(cible, cChar, objet);
}

// False means either that the host said no or that the question failed, for instance because the
// host does not handle the event.
bool UtilAE::ObjetExiste(const AEDesc& cible, const AEDesc& objet)
{
    try {
        AEDesc r;
        StAppleEvent ae(kAECoreSuite, kAEDoObjectsExist, cible);
        ae.AjouteParametre(keyDirectObject, objet);
        ae.EnvoieEtLisReponse(typeBoolean, r);
        return LisBooleenDesc(r);
    } catch (...) {
        return false;
    }
}

bool UtilAE::EnvoieEvenementSimple(const AEDesc& cible, const AEDesc& direct, AEEventID id, AEEventClass classe)
{
    try {
        StAppleEvent ae(classe, id, cible);
        ae.AjouteParametre(keyDirectObject, direct);
        OSErr err = EnvoieSurFil(ae.mEvenement, ae.mReponse, sDelaiMaxAE);
        if (err != noErr) return false;
        const AEDesc* errn = ae.mReponse.Parametre(keyErrorNumber);
        // A host reports its own failure by an error number inside a reply that was delivered
        // correctly, so the send result is not enough. A reply without that number is a success,
        // as is one where it is 0.
        if (errn == nullptr) return true;
        return LisCourtDesc(*errn) == noErr;
    } catch (...) {
        return false;
    }
}

long UtilAE::DonneDebutSelection(const AEDesc& cible, const AEDesc& objet)
{
    return GetdEntier(cible, Propriete(pSelection, objet), pOffset);
}

long UtilAE::DonneSelection(const AEDesc& cible, const AEDesc& objet, long& longueur)
{
    // Length and offset come from two separate requests, each giving 0 on failure. A length of 0
    // can therefore mean a bare insertion point or a refused request, and a selection that moves
    // in between gives values that do not belong together.
    longueur = GetdEntier(cible, Propriete(pSelection, objet), pLength);
    return GetdEntier(cible, Propriete(pSelection, objet), pOffset);
}

long UtilAE::DonneLongueur(const AEDesc& cible, const AEDesc& objet)
{
    return GetdEntier(cible, objet, pLength);
}

long UtilAE::DonneIndexObjet(const AEDesc& cible, const AEDesc& objet)
{
    return GetdEntier(cible, objet, pIndex);
}

void UtilAE::DonneNomObjet(const AEDesc& cible, const AEDesc& objet, char* tampon, size_t taille)
{
    if (tampon == nullptr || taille == 0) return;
    tampon[0] = '\0';
    try {
        AEDesc r;
        Getd(cible, Propriete(pName, objet), r, typeChar);
        LisTexteDesc(r, tampon, taille);
    } catch (...) {
        tampon[0] = '\0';
    }
}

long UtilAE::DonneIndexParNom(const AEDesc& cible, const char* nom, OSType classe)
{
    try {
        AEDesc spec;
        CreeSpecNomSansConteneur(classe, nom, spec);
        return GetdEntier(cible, spec, pIndex);
    } catch (...) {
        return 0;
    }
}

bool UtilAE::AUneNote(const AEDesc& cible, const AEDesc& objet)
{
    try {
        AEDesc spec, r;
        CreeSpecIndex(1, cFootnote, objet, spec);
        // Only the success of the request counts: asking for the first footnote fails when there
        // is none. Any other failure is also answered as no footnote.
        Getd(cible, spec, r, typeWildCard);
        return true;
    } catch (...) {
        return false;
    }
}

bool UtilAE::EstExposant(const AEDesc& cible, const AEDesc& objet, long debut, long fin)
{
    try {
        AEDesc intervalle, r;
        CreeSpecIntervalle(debut, fin, cChar, objet, cText, intervalle);
        // Walks from the range to its text styles, then to the list of styles that are on, in
        // which superscript is looked up. A host without these properties gives false.
        Getd(cible, Propriete(keyAEOnStyles, Propriete(pTextStyles, intervalle)), r, typeAEList);
        return ListeContientEnum(r, kSuperscript);
    } catch (...) {
        return false;
    }
}

void UtilAE::DonneVersionApplication(const AEDesc& cible, char* tampon, size_t taille)
{
    if (tampon == nullptr || taille == 0) return;
    tampon[0] = '\0';
    try {
        AEDesc r;
        Getd(cible, Propriete(pVersion, Nul()), r, typeVersion);
        uint8_t v[518];
        size_t n = LisVersionDesc(r, v, sizeof v);
        // Major, minor and fix, stage, pre-release, region (2 bytes), then
        // the short version string (a length byte and its characters).
        if (n < 7 || size_t{v[6]} + 7 > n) return;
        // The length byte was checked against the data received, and here it is cut to the buffer.
        // For "5.0.1" the length is 5 and at least 12 bytes are needed; a buffer of 4 then
        // receives "5.0" and the NUL.
        size_t l = std::min<size_t>(v[6], taille - 1);
        std::memcpy(tampon, v + 7, l);
        tampon[l] = '\0';
    } catch (...) {
        tampon[0] = '\0';
    }
}

uint32_t UtilAE::DonneVersionApplication(const AEDesc& cible)
{
    try {
        AEDesc r;
        Getd(cible, Propriete(pVersion, Nul()), r, typeVersion);
        uint8_t v[518];
        if (LisVersionDesc(r, v, sizeof v) < 4) return 0;
        // The first four bytes are packed with the major version on top, so two results can be
        // compared as numbers: 05 01 80 00 gives 0x05018000. 0 means that the version could not be
        // read.
        return (uint32_t{v[0]} << 24) | (uint32_t{v[1]} << 16) | (uint32_t{v[2]} << 8) | v[3];
    } catch (...) {
        return 0;
    }
}

// ---- Parameters of a request

long UtilAE::LisVersionRequete(const AppleEvent& evenement)
{
    try {
        AEDesc v;
        // Every failure ends in -1, so a request without the parameter can be told from one that
        // gives version 0.
        if (LisParametre(evenement, CodeQuatreCar("Vers"), typeSInt32, v) != noErr || v.Type() != typeSInt32) return -1;
        return LisEntierDesc(v);
    } catch (...) {
        return -1;
    }
}

bool UtilAE::LisTexteParametre(const AppleEvent& evenement, char* tampon, size_t taille, AEKeyword motCle)
{
    if (tampon == nullptr || taille == 0) return false;
    tampon[0] = '\0';
    const AEDesc* p = evenement.Parametre(motCle);
    // False means that the parameter is absent, while one that is present but empty gives true and
    // an empty buffer. An error thrown while its text is read goes to the caller.
    if (p == nullptr) return false;
    LisTexteDesc(*p, tampon, taille);
    return true;
}

bool UtilAE::LisTitre(const AppleEvent& evenement, char* tampon, size_t taille)
{
    return LisTexteParametre(evenement, tampon, taille, CodeQuatreCar("titr"));
}

bool UtilAE::LisMot(const AppleEvent& evenement, char* tampon, size_t taille)
{
    return LisTexteParametre(evenement, tampon, taille, CodeQuatreCar("mot "));
}

OSType UtilAE::LisOuvrage(const AppleEvent& evenement)
{
    AEDesc o;
    // An absent or unsuitable parameter gives typeNull, which serves as "no choice made".
    if (LisParametre(evenement, CodeQuatreCar("Ouvr"), typeEnumerated, o) != noErr || o.Type() != typeEnumerated) {
        return typeNull;
    }
    return CodeDesDonnees(o.Donnees());
}

void UtilAE::LisListeDirecte(const AppleEvent& evenement, AEDescList& liste)
{
    OSErr err = LisParametre(evenement, keyDirectObject, typeAEList, liste);
    if (err != noErr) throw err;
}

void UtilAE::LisDirectType(const AppleEvent& evenement, DescType type, AEDesc& sortie)
{
    OSErr err = LisParametre(evenement, keyDirectObject, type, sortie);
    if (err != noErr) throw err;
}

// The host may be given as a serial number, as a pid or as a four-character signature in text
// form. Any other type throws errAECoercionFail, and an unknown or too short signature throws
// procNotFound.
void UtilAE::LisTexteur(const AppleEvent& evenement, ProcessSerialNumber& psn)
{
    const AEDesc* p = evenement.Parametre(keyTexteur);
    if (p == nullptr) throw errAEDescNotFound;
    const OSType t = p->Type();
    if (t == typeProcessSerialNumber) {
        psn = LisPSNDesc(*p);
        return;
    }
    if (t == typeSInt32) {
        psn.highLongOfPSN = 0;
        psn.lowLongOfPSN = static_cast<uint32_t>(LisEntierDesc(*p));
        return;
    }
    if (t == typeChar || t == typePascalString || t == typeCString || t == typeUTF8Text || t == typeUnicodeText) {
        std::string octets;
        if (t == typeUnicodeText) {
            // Seven Mac Roman characters and a NUL fit here. That is enough, because only the
            // first four form the signature.
            char tampon[8];
            LisTexteDesc(*p, tampon, sizeof tampon);
            octets = tampon;
        } else {
            octets.assign(p->Donnees().begin(), p->Donnees().end());
            // A Pascal string starts with its length byte, which would otherwise become the first
            // character of the signature: 04 N I S X becomes NISX.
            if (t == typePascalString && !octets.empty()) octets.erase(0, 1);
        }
        if (octets.size() < 4) throw procNotFound;
        // Packs the first four bytes with the first on top and ignores any after them: NISX gives
        // 0x4E495358. The casts to uint8_t keep a character above 127 from being sign-extended
        // over the others.
        OSType signature = (OSType{static_cast<uint8_t>(octets[0])} << 24) |
                           (OSType{static_cast<uint8_t>(octets[1])} << 16) |
                           (OSType{static_cast<uint8_t>(octets[2])} << 8) | static_cast<uint8_t>(octets[3]);
        pid_t pid = ProcessusAE::TrouveParSignature(signature);
        if (pid == 0) throw procNotFound;
        psn = PSN(pid);
        return;
    }
    throw errAECoercionFail;
}

// ---- Requests to a process by serial number

OSErr UtilAE::ChargeAdditions(const ProcessSerialNumber& psn)
{
    AppleEvent reponse;
    // The reply is dropped, and the result tells only whether the event could be sent.
    return EnvoieAuProcessus(psn, CodeQuatreCar("ascr"), CodeQuatreCar("gdut"), reponse, kAEDefaultTimeout);
}

OSErr UtilAE::DemarreService(const ProcessSerialNumber& psn, AppleEvent& reponse)
{
    OSType id = CodeQuatreCar("SSrv");
    // Below system version 4192 the last character of the event identifier is replaced: the mask
    // clears the low byte, so 'SSrv' becomes 'SSrx'.
    if (DonneVersionSysteme() < 4192) id = (id & 0xFFFFFF00u) | 'x';
    OSErr err = EnvoieAuProcessus(psn, CodeQuatreCar("TePa"), id, reponse, kAEDefaultTimeout);
    if (err != noErr) return err;
    // A delivered reply can still carry the host's refusal, so its error number becomes the
    // result; without one the start counts as done. `reponse` stays with the caller for further
    // reading.
    const AEDesc* errn = reponse.Parametre(keyErrorNumber);
    if (errn == nullptr) return noErr;
    try {
        return static_cast<OSErr>(LisEntierDesc(*errn));
    } catch (OSErr e) {
        return e;
    }
}
