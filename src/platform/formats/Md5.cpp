/*
 * Hashes the bytes with one OpenSSL call and spells the digest in hexadecimal, throwing when that
 * call fails.
 */
#include "platform/formats/Md5.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace platform {

std::string Md5::hex(const void* data, std::size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0x3F becomes "3f".
    out += kDigits[digest[i] >> 4];
    out += kDigits[digest[i] & 0xF];
  }
  return out;
}

}  // namespace platform
