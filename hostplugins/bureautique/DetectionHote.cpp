/*
 * Turns the strings a suite gives about itself into a support verdict and a host class, by a fixed
 * chain of string tests. DepuisSuite reads the name and version from the configuration and hands
 * them to Detecte, which leaves the decision to ParInfos as soon as one of the two is null. The
 * helpers accept a null first text, so the chain can test an executable that was not given.
 */
#include "hostplugins/bureautique/DetectionHote.h"

#include <cstdlib>
#include <cstring>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <rtl/ustring.hxx>

namespace uno = com::sun::star::uno;

namespace {

bool Egal(const char* a, const char* b)
{
    return a != nullptr && std::strcmp(a, b) == 0;
}

bool Contient(const char* texte, const char* partie)
{
    return texte != nullptr && std::strstr(texte, partie) != nullptr;
}

// The major number at the start of a version ("7.4.7.2" gives 7); -1 when
// the version does not begin with a digit.
long Majeure(const char* version)
{
    // The digit is checked first because strtol would skip leading blanks, take a sign, and give 0
    // for a text without a number.
    if (version == nullptr || *version < '0' || *version > '9') return -1;
    return std::strtol(version, nullptr, 10);
}

DetectionHote ParInfos(const char* infos)
{
    DetectionHote d;
    if (infos == nullptr) return d;
    // These whole strings also hold "OpenOffice.org 2.", so they must be tested before it:
    // "OpenOffice.org 2.1" keeps class 0, while "OpenOffice.org 2.4" falls to the next test and
    // gets 4.
    if (Egal(infos, "OpenOffice.org 2.0") || Egal(infos, "OpenOffice.org 2.1")) {
        d.resultat = 0;
    } else if (Contient(infos, "OpenOffice.org 2.")) {
        d = {0, 4};
    } else if (Contient(infos, "StarOffice 9")) {
        d = {0, 9};
    }
    return d;
}

}  // namespace

DetectionHote DetectionHote::Detecte(const char* nom, const char* version, const char* executable, const char* infos)
{
    if (nom == nullptr || version == nullptr) return ParInfos(infos);
    DetectionHote d;
    bool accepte = false;
    if (Egal(nom, "NeoOffice")) {
        if (Contient(version, "3.") || Contient(version, "2.")) {
            d.classe = 7;
            accepte = true;
        }
    } else if (Egal(nom, "OpenOffice.org")) {
        if (Egal(executable, "droplet")) {
            d.classe = 4;
            accepte = true;
        } else if (Contient(executable, "soffice")) {
            // The class is set even when the version is then refused; that is what turns the
            // result from 2 into 1.
            d.classe = 9;
            accepte = std::strncmp(version, "3.", 2) == 0;
        }
    } else if (Egal(nom, "StarOffice")) {
        if (version[0] == '9') {
            d.classe = 9;
            accepte = true;
        }
    } else if (Egal(nom, "LibreOffice")) {
        if (Majeure(version) >= 3) {
            d.classe = 9;
            accepte = true;
        }
    }
    // A separate test, not another branch: it overrides the class chosen above. NeoOffice "3.1"
    // gets 7 there and leaves with 9.
    if (version[0] == '3') {
        d.classe = 9;
        accepte = true;
    }
    // OpenOffice.org "4.1" under soffice has class 9 without being accepted and gives 1;
    // LibreOffice "2.0" still has class 0 and gives 2.
    d.resultat = accepte ? 0 : (d.classe == 0 ? 2 : 1);
    return d;
}

DetectionHote DetectionHote::DepuisSuite(const uno::Reference<uno::XComponentContext>& contexte, std::string* nomLu,
                                         std::string* versionLue)
{
    std::string nom, version;
    bool lus = false;
    try {
        // Thrown inside the try so that a missing context ends like an unreadable configuration.
        if (!contexte.is()) throw uno::RuntimeException("pas de contexte");
        uno::Reference<com::sun::star::lang::XMultiServiceFactory> fournisseur =
            com::sun::star::configuration::theDefaultProvider::get(contexte);
        com::sun::star::beans::PropertyValue chemin;
        chemin.Name = "nodepath";
        chemin.Value <<= rtl::OUString("/org.openoffice.Setup/Product");
        uno::Sequence<uno::Any> arguments(1);
        arguments[0] <<= chemin;
        uno::Reference<com::sun::star::container::XNameAccess> produit(
            fournisseur->createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess", arguments),
            uno::UNO_QUERY);
        rtl::OUString n, v;
        // Each extraction is false when the value is not a string, and a missing name throws into
        // the handler below.
        if (produit.is() && (produit->getByName("ooName") >>= n) && (produit->getByName("ooSetupVersion") >>= v)) {
            nom = rtl::OUStringToOString(n, RTL_TEXTENCODING_ASCII_US).getStr();
            version = rtl::OUStringToOString(v, RTL_TEXTENCODING_ASCII_US).getStr();
            lus = !nom.empty() && !version.empty();
        }
    } catch (const uno::Exception&) {
        lus = false;
    }
    if (nomLu != nullptr) *nomLu = nom;
    if (versionLue != nullptr) *versionLue = version;
    // With all texts null the defaults come back: result 2, class 0.
    return lus ? Detecte(nom.c_str(), version.c_str(), "soffice") : Detecte(nullptr, nullptr, nullptr);
}
