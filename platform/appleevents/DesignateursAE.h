#pragma once
// Object specifiers: records of type 'obj ' with the wanted class 'want'
// ('type'), the container 'from' (a 'null' descriptor for the application),
// the key form 'form' ('enum') and the key data 'seld'; a range is a record
// of type 'rang' holding its bounds 'star' and 'stop'.

#include "platform/appleevents/DescripteurAE.h"

namespace plat {

class DesignateursAE {
public:
    static DescripteurAE CreeSpecObjet(OSType classe, const DescripteurAE& conteneur, OSType forme,
                                       const DescripteurAE& cle);
    static DescripteurAE CreeIntervalle(const DescripteurAE& debut, const DescripteurAE& fin);
};

}  // namespace plat
