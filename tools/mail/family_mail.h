#pragma once
// The family mail library ("SapOrvs", "SpsOrvs", "SnmOrvs", "PrtgOrvs"): loaded by the program
// and the tile programs by name, it sends notification and test mails. Every function takes and
// returns C texts; a returned text stays valid until the next call of the same thread.
#ifdef __cplusplus
extern "C" {
#endif

// "Loading" and the library's name: prepares the mail transport. Returns what it did.
__attribute__((visibility("default"))) const char* Dopen(const char* action, const char* library);

// "Unloading" and the library's name: releases what Dopen prepared.
__attribute__((visibility("default"))) const char* Dclos(const char* action, const char* library);

// Sends one mail.
//   server     "PORT HOST", HOST being "host" or "host:port" (the latter port wins), e.g. "25 mail.example.com"
//   addresses  recipient + " " + sender
//   user       the SMTP login; empty: no AUTH
//   password   the SMTP password in clear (used for AUTH only, never stored)
//   workFile   a text file: first line the subject, the other lines the body
// Returns "Smtp sent to RECIPIENT" or "Smtp failed... ! " followed by the reason.
__attribute__((visibility("default"))) const char* Smtp(const char* server, const char* addresses,
                                                        const char* user, const char* password,
                                                        const char* workFile);

#ifdef __cplusplus
}
#endif
