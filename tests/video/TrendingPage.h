#pragma once

/// A trending page of the video site as its reader meets one, cut down to what the reader looks at: a
/// script that is not data, then the page's data with a shelf of videos and the token of the next page.
inline constexpr const char* TrendingPageFixture = R"html(<!DOCTYPE html>
<html><head><title>Trending</title>
<script nonce="a1">var settings = {not: 'json'}; window.flags = {"a": 1};</script>
</head><body>
<script nonce="b2">var pageData = {"contents": {"tabs": [{"tabRenderer": {"content": {"sectionListRenderer": {
  "contents": [{"itemSectionRenderer": {"contents": [{"shelfRenderer": {"content": {"expandedShelfContentsRenderer": {
    "items": [
      {"videoRenderer": {"videoId": "tr-One_1",
         "title": {"runs": [{"text": "Song "}, {"text": "One"}]},
         "ownerText": {"runs": [{"text": "Band One", "navigationEndpoint": {"browseEndpoint": {"browseId": "UC-one"}}}]},
         "descriptionSnippet": {"simpleText": "a } tricky { text"},
         "lengthText": {"simpleText": "3:45"},
         "viewCountText": {"simpleText": "1,234,567 views"},
         "thumbnail": {"thumbnails": [
           {"url": "file:///etc/passwd", "width": 640, "height": 360},
           {"url": "https://img.test/one/hq.jpg", "width": 480, "height": 360},
           {"url": "//img.test/one/sd.jpg", "width": 640, "height": 480},
           {"url": "https://img.test/one/max.jpg", "width": 1280, "height": 720}]}}},
      {"videoRenderer": {"videoId": "tr-Two_2",
         "title": {"simpleText": "Song Two"},
         "longBylineText": {"runs": [{"text": "Band Two"}]},
         "lengthText": {"simpleText": "1:02:03"},
         "viewCountText": {"runs": [{"text": "987"}, {"text": " views"}]}}},
      {"videoRenderer": {"title": {"simpleText": "no id"}}},
      {"videoRenderer": {"videoId": "../../etc", "title": {"simpleText": "not an id"}}}
    ]}}}}]}},
    {"continuationItemRenderer": {"continuationEndpoint": {"continuationCommand": {"token": "CONT-1"}}}}]
}}}}]}};</script>
</body></html>)html";

/// The next page of the same list, as the browse service answers it: the last page, with no token.
inline constexpr const char* TrendingNextPageFixture = R"({"onResponseReceivedActions": [
  {"appendContinuationItemsAction": {"continuationItems": [
    {"videoRenderer": {"videoId": "tr-Three", "title": {"simpleText": "Song Three"}, "lengthSeconds": "61"}}]}}]})";
