/*
 * Feeds the XML, JSON and crypto helpers with small inputs whose results are known, and with
 * damaged ones. XML queries that find nothing answer with empty values, while text that cannot be
 * parsed is reported: by an exception for XML, by an empty result for JSON and Base64. OpenSSL
 * itself serves as the other side of the RSA test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include "host/runtime/Crypto.h"
#include "host/runtime/Json.h"
#include "host/runtime/Xml.h"

namespace host {

using namespace std::string_literals;

TEST(Xml, AnswersQueriesAndKeepsItsDocumentAlive) {
    // The parsed root is a temporary that is gone after this statement, so the element found has
    // to keep the document alive.
    const Xml level = Xml::parse(R"(<?xml version="1.0"?><map><!-- c --><level id="1"/>
        <level id="2" moves=" 12.9" bad="3x" huge="inf" open="true">
          <name> Tom &amp; <![CDATA[<Jerry>]]> </name><goals><goal>4</goal></goals><goal>5</goal>
        </level></map>)")
                          .find("level", "id", "2");

    EXPECT_EQ(level.integer("moves"), 12);
    // A number must fill the whole attribute and be finite: "3x" does not count as 3, and "inf"
    // gives the fallback too.
    for (const char* name : {"bad", "huge", "missing"}) EXPECT_EQ(level.number(name, 7), 7) << name;
    EXPECT_TRUE(level.flag("open"));
    EXPECT_EQ(level.child("name").text(), "Tom & <Jerry>");
    // Direct children only, so the 5; descendants() below also finds the nested 4, which comes
    // first in the document.
    EXPECT_EQ(level.children("goal").size(), 1U);
    EXPECT_EQ(level.parent().children().size(), 2U);
    ASSERT_EQ(level.descendants("goal").size(), 2U);
    EXPECT_EQ(level.descendants("goal")[0].textInteger(), 4);
    EXPECT_EQ(level.child("goals").toString(), "<goals><goal>4</goal></goals>");

    // Climbs past the root and asks for what is not there. Each step yields an empty Xml that can
    // be queried further, so callers can chain without checks.
    const Xml nothing = level.parent().parent().child("x").find("y", "id", "");
    EXPECT_FALSE(nothing);
    EXPECT_EQ(nothing.attribute("a", "fallback") + nothing.text() + nothing.name(), "fallback");
    EXPECT_TRUE(nothing.descendants().empty());
}

TEST(Xml, NamesTheLineOfAFault) {
    EXPECT_THAT([] { Xml::parse("<a>\n<b>\n</a>"); }, testing::ThrowsMessage<XmlError>(testing::HasSubstr("line 3")));
    EXPECT_THROW(Xml::parse(""), XmlError);
}

TEST(Json, RoundTripsInOrderAndRefusesBadText) {
    const std::string text = R"({"z":1800000000123,"a":[0.1,-2,true,null,"é\"\n"],"m":{}})";
    EXPECT_EQ(toJson(parseJson(text).value()), text);
    // JSON has no NaN, so null is written; a byte that is not UTF-8 becomes the replacement
    // character.
    EXPECT_EQ(toJson(List{std::nan(""), "\xFF"}), "[null,\"\uFFFD\"]");

    // Empty, cut short, two values, a number beyond the range of a double, and brackets that match
    // but nest too deeply.
    for (const auto& bad : {""s, "{\"a\":"s, "1 2"s, "1e999"s, std::string(99'999, '[') + std::string(99'999, ']')}) {
        std::string error;
        EXPECT_FALSE(parseJson(bad, &error));
        EXPECT_NE(error, "");
    }

    Value deep;
    // Nests twice as deep as maxJsonDepth, so the writer has to limit itself to what the reader
    // takes.
    for (int i = 0; i < 2 * maxJsonDepth; ++i) deep = Record{{"in", deep}};
    EXPECT_TRUE(parseJson(toJson(deep))) << "whatever is written can be read again";
}

TEST(Json, ABigObjectKeepsItsOrderAndFindsEachField) {
    constexpr int count = 60'000;
    std::string text = "{";
    // Written from the highest number down, so an object that sorted its names would fail the
    // check of the first field.
    for (int i = count - 1; i >= 0; --i) text += fmt::format("\"k{}\":{},", i, i);
    text += "\"k7\":\"last\"}";

    Value parsed = parseJson(text).value();
    const Record& record = parsed.record();
    ASSERT_EQ(record.size(), std::size_t{count});
    EXPECT_EQ(record.begin()->first, fmt::format("k{}", count - 1));
    EXPECT_EQ(record.get("k7"), "last") << "a repeated name keeps its place and takes the last value";
    for (int i = 0; i < count; i += 997) EXPECT_EQ(record.get(fmt::format("k{}", i)), i == 7 ? Value("last") : i);
    EXPECT_TRUE(record.get("k60000").isNone());

    Record copy = record;
    // Lookups must still hit the right fields after one has been taken out of the middle.
    copy.erase("k12");
    copy["new"] = 1;
    EXPECT_FALSE(copy.contains("k12"));
    EXPECT_EQ(copy.get("k13"), 13);
    EXPECT_NE(copy, record);
    copy.erase("new");
    copy["k12"] = 12;
    EXPECT_EQ(copy, record) << "the order of the fields does not matter";
    EXPECT_EQ(parseJson(toJson(parsed)), parsed);
}

TEST(Crypto, EncodesKnownValues) {
    // The suffix s matters for the last input: a plain literal would end at its zero byte.
    for (const auto& [bytes, text] : {std::pair(""s, ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\0\xFF\xFE"s, "AP/+"}}) {
        EXPECT_EQ(toBase64(bytes), text);
        // A line break after the text is ignored.
        EXPECT_EQ(fromBase64(text + "\n"s), bytes);
    }
    // Padding cut short, a foreign character, data after the padding, and nothing but padding.
    for (const char* bad : {"Zg=", "Z!==", "Zg==Zg==", "===="}) EXPECT_FALSE(fromBase64(bad)) << bad;
    EXPECT_EQ(toHex(sha1("abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Low byte first: the euro sign U+20AC gives AC20, the emoji a surrogate pair, and the cut-off
    // last byte U+FFFD.
    EXPECT_EQ(toHex(toUtf16("a€\U0001F600\xC3")), "6100AC203DD800DEFDFF");
}

TEST(Crypto, ThePrivateKeyDecryptsWhatRsaEncrypts) {
    const std::shared_ptr<EVP_PKEY> pair(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t{1024}), EVP_PKEY_free);
    BIGNUM* modulus = nullptr;
    EVP_PKEY_get_bn_param(pair.get(), OSSL_PKEY_PARAM_RSA_N, &modulus);
    std::array<unsigned char, 128> block{};
    // A modulus of 1024 bits fills all 128 bytes, so no leading zeros need to be added.
    BN_bn2bin(modulus, block.data());
    BN_free(modulus);
    // "AQAB" is the bytes 1, 0, 1, which is 65537, the exponent OpenSSL generates keys with by
    // default.
    const RsaPublicKey key{{block.begin(), block.end()}, fromBase64("AQAB").value()};

    const std::string cipher = rsaEncrypt(key, "secret").value();
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(pair.get(), nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(context.get());
    // Goes in as the room available and comes back as the length of the plain text.
    std::size_t size = block.size();
    EVP_PKEY_decrypt(context.get(), block.data(), &size, reinterpret_cast<const unsigned char*>(cipher.data()),
                     cipher.size());
    EXPECT_EQ(std::string(block.begin(), block.begin() + size), "secret");

    // PKCS #1 padding takes 11 of the 128 bytes, so 117 is the longest message.
    EXPECT_FALSE(rsaEncrypt(key, std::string(118, 'x')));
    EXPECT_FALSE(rsaEncrypt({}, "secret"));
}

} // namespace host
