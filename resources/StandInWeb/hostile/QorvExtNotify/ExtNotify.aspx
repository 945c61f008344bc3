{
 "notilistcnt": 3,
 "notilist": [
  {
   "id": "../../../../tmp/tarnwick-escape",
   "url": "{base}/QorvExtNotify/banner/qemb"
  },
  {
   "id": "com.velmora.qemb/../../x",
   "url": "{base}/QorvExtNotify/banner/qemb"
  },
  {
   "id": "com.velmora.harbortiles",
   "url": "{base}/QorvExtNotify/banner/harbor"
  }
 ]
}