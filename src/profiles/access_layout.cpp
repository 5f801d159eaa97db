/*
 * Maps an access path to fixed editor texts; `odbc` matters for the Hana path alone, where it
 * changes kind and description but not the third range.
 */
#include "profiles/access_layout.h"

namespace q::profiles {

AccessLayout accessLayout(AccessPath path, bool odbc) {
    switch (path) {
        case AccessPath::SapControl:
            return {"Ctrl", "SapControl for ABAP-based Server", "States", "Shows the States for Alerting..."};
        case AccessPath::Java:
            return {"Java", "SapControl for Java-based Server", "States", "Shows the States for Alerting..."};
        case AccessPath::Hana:
            if (odbc)
                return {"Odbc", "ODBC-Access for SapHana Server", "Layout",
                        "Shows the Sensors for the Layout..."};
            return {"Hana", "SapCntrl for Hana-based Server", "Layout",
                    "Shows the Sensors for the Layout..."};
        // Both share the result below, whose fields are empty strings and not null.
        case AccessPath::Rfc:
        case AccessPath::None:
            break;
    }
    return {"", "", "", ""};
}

}  // namespace q::profiles
