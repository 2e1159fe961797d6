/*
 * Starts the account and file server from the command line: main parses the options and Serve does
 * the rest. Each step relies on the one before it: CompleteOptions fills in folders, password and
 * certificate, Bind turns host and port into a listening address, and that address becomes the
 * public URL if none was given. Accounts is built after that, so that it gets finished options.
 * Failures are thrown as exceptions and end in main as a line on stderr and a failing exit code.
 */
#include <curl/curl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include "certificate.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "routes.h"

namespace tevra::server {
namespace {

constexpr int kLastPort = 65535;

void DeclareOptions(CLI::App& app, Options& options) {
  app.add_option("--data-dir", options.data_dir, "Holds the accounts, the certificate and the outbox")
      ->required();
  app.add_option("--port", options.port, "0 takes any free port")
      ->check(CLI::Range(0, kLastPort))
      ->capture_default_str();
  app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  app.add_option("--files", options.files,
                 "Folders of videos, bundles and pages to serve [assets/server, served]")
      ->check(CLI::ExistingDirectory);
  auto* cert =
      app.add_option("--cert", options.cert, "A PEM certificate [cert.pem, made in the data folder]");
  auto* key = app.add_option("--key", options.key, "The certificate's PEM key")->needs(cert);
  // With this each of the two needs the other, so a certificate without its key fails while the
  // command line is parsed, as does a key without its certificate.
  cert->needs(key);
  app.add_option("--public-url", options.public_url, "How users reach this server, for links in mail");
  app.add_option("--smtp", options.smtp, "A mail relay, smtp://HOST:PORT or smtps://HOST:PORT");
  app.add_option("--smtp-user", options.smtp_user, "The relay's user; its password is $TEVRA_SMTP_PASSWORD");
  app.add_option("--mail-from", options.mail_from, "The sender of mail")->capture_default_str();
}

void CompleteOptions(Options& options) {
  std::filesystem::create_directories(options.data_dir);
  const std::filesystem::path assets = platform::EngineConfig::DefaultAssetsDir();
  // These defaults do not pass through the ExistingDirectory check, which looks at values given as
  // options.
  if (options.files.empty()) options.files = {assets / "server", assets.parent_path() / "served"};
  // Taken from the environment, so that the password does not stand in the command line, which
  // process listings show.
  if (const char* password = std::getenv("TEVRA_SMTP_PASSWORD")) options.smtp_password = password;
  if (!options.cert.empty()) return;
  options.cert = options.data_dir / "cert.pem";
  options.key = options.data_dir / "key.pem";
  // A certificate that is already there is kept, so later starts present the same one.
  if (!platform::FileExists(options.cert)) MakeCertificate(options.host, options.cert, options.key);
}

/// Returns the address bound.
std::string Bind(httplib::Server& http, const Options& options) {
  // By default the library would share a busy port with the server that already has it.
  http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  http.set_tcp_nodelay(true);
  // bind_to_any_port has already bound the port it returns, or returns a negative number. The
  // check below therefore binds by number for a fixed port alone: 8443 is bound there, while a
  // port found for 0 skips that call.
  const int port = options.port == 0 ? http.bind_to_any_port(options.host) : options.port;
  if (port < 0 || (options.port != 0 && !http.bind_to_port(options.host, port))) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
  }
  // An IPv6 host needs brackets in a URL, or its colons would run into the port: ::1 becomes
  // [::1].
  const bool ipv6 = options.host.find(':') != std::string::npos;
  return fmt::format("https://{}:{}", ipv6 ? "[" + options.host + "]" : options.host, port);
}

/// Serves until the process is ended. Every change is on the disk before it is acknowledged, so any signal
/// will do.
void Serve(Options options) {
  // Set before CompleteOptions makes the data folder and the key, so that what the process creates
  // is open to its own user alone: a mode of 0666 ends as 0600.
  umask(S_IRWXG | S_IRWXO);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CompleteOptions(options);
  httplib::SSLServer http(options.cert.c_str(), options.key.c_str());
  if (!http.is_valid()) throw std::runtime_error("cannot use the certificate " + options.cert.string());
  const std::string address = Bind(http, options);
  if (options.public_url.empty()) options.public_url = address;

  Accounts accounts(options, [] { return std::time(nullptr); });
  ServeAccounts(http, accounts);
  ServeFiles(http, options.files);
  fmt::print("{}\n", address);  // Whoever started the server waits for this line.
  // Standard output to a pipe is held back in a buffer, and the waiting program would not see the
  // line.
  std::fflush(stdout);
  if (!http.listen_after_bind()) throw std::runtime_error("cannot accept connections");
}

}  // namespace
}  // namespace tevra::server

int main(int argc, char** argv) {
  try {
    CLI::App app("Tevra's account and file server. Prints its address once it is ready.");
    tevra::server::Options options;
    tevra::server::DeclareOptions(app, options);
    // The macro returns from main by itself when parsing ends the run, with CLI11's own exit code:
    // 0 after --help, another number after a wrong option.
    CLI11_PARSE(app, argc, argv);
    tevra::server::Serve(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tevra-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
