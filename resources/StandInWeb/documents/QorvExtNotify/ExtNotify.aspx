{
 "notilistcnt": 5,
 "notilist": [
  {
   "id": "com.velmora.qemb",
   "url": "{base}/QorvExtNotify/banner/qemb"
  },
  {
   "id": "com.velmora.harbortiles",
   "url": "{base}/QorvExtNotify/banner/harbor"
  }
 ]
}