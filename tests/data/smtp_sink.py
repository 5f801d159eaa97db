"""SMTP sink for tests: python3 smtp_sink.py PORT OUTDIR USER PASSWORD

Listens on 127.0.0.1:PORT and offers AUTH without TLS. Each mail is stored as OUTDIR/mailN.json
with the envelope, the message and whether the session was logged in; every AUTH attempt adds
"LOGIN ok|refused" to OUTDIR/logins.txt. Ends on SIGTERM."""
import json
import pathlib
import signal
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

port, out, user, password = int(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3], sys.argv[4]


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user
          and auth_data.password.decode() == password)
    login = auth_data.login.decode() if isinstance(auth_data, LoginPassword) else "?"
    with open(out / "logins.txt", "a") as logins:
        logins.write(f"{login} {'ok' if ok else 'refused'}\n")
    return AuthResult(success=ok, handled=False)


class Sink:
    async def handle_DATA(self, server, session, envelope):
        number = len(list(out.glob("mail*.json")))
        record = {"from": envelope.mail_from, "to": envelope.rcpt_tos, "authenticated": bool(session.authenticated),
                  "message": envelope.original_content.decode("latin-1")}
        (out / f"mail{number}.json").write_text(json.dumps(record))
        return "250 OK"


controller = Controller(Sink(), hostname="127.0.0.1", port=port, authenticator=authenticator,
                        auth_require_tls=False)
controller.start()
signal.sigwait([signal.SIGTERM, signal.SIGINT])
controller.stop()
